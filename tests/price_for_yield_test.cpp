// The price for a target yield, checked the way a trader would check it: type
// the price found into the bond's page and run it, then try the prices a tick
// above.
#include "calc/price_grid.h"
#include "page_rules/page_runs.h"
#include "page_rules/price_for_yield_page.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace {

using namespace kalmoren;

using Texts = std::map<InputRole, std::string>;

// A bond page turned round, by its name for scripts and books, its inputs by
// role; its results as texts, the price first.
PageOutcome<ResultTexts> priceForYield(std::string_view name, const Texts& texts)
{
    const PageRun& run = *pageRunNamed(name);
    PageEntries entries{std::vector<std::string>(run.page.inputs.size()), {}};
    for (const auto& [role, text] : texts)
        entries.fields[placeOf(run.page, role)] = text;
    return run.run(entries);
}

// The bond page itself at a purchase price: its shown yield, or none.
std::optional<std::string> shownYield(std::string_view bondPage, Texts texts, std::string price)
{
    const PageRun& run = *pageRunNamed(bondPage);
    texts.erase(InputRole::targetYield);
    texts.erase(InputRole::tick);
    texts[InputRole::purchasePrice] = std::move(price);
    PageEntries entries{std::vector<std::string>(run.page.inputs.size()), {}};
    for (const auto& [role, text] : texts)
        entries.fields[placeOf(run.page, role)] = text;
    const auto outcome = run.run(entries);
    if (!outcome.isOk())
        return std::nullopt;
    return outcome.results[placeOf(run.page, ResultRole::yield)];
}

const struct {
    const char* turnedRound;
    const char* forward;
} bondPages[] = {
    {"couponPriceForYield", "couponYields"},
    {"simpleDiscountPriceForYield", "simpleDiscountYield"},
    {"compoundDiscountPriceForYield", "compoundDiscountYield"},
};

using R = InputRole;

TEST(PriceForYield, FindsTheHighestPriceWhoseShownYieldReachesTheTarget)
{
    const struct {
        const char* name;
        const char* run;
        Texts texts;
        ResultTexts expected; // price, then the page's two results at it
    } cases[] = {
        // The worked examples turned round. 2200 ÷ P − 20 is the coupon
        // example's yield: 2.335 holds up to 98.50011…
        {"coupon example",
         "couponPriceForYield",
         {{R::couponRate, "2.0"},
          {R::salePrice, "100"},
          {R::period, "5"},
          {R::targetYield, "2.335"}},
         {"98.50", "2.030", "2.335"}},
        {"coupon example, tick 0.001",
         "couponPriceForYield",
         {{R::couponRate, "2.0"},
          {R::salePrice, "100"},
          {R::period, "5"},
          {R::targetYield, "2.335"},
          {R::tick, "0.001"}},
         {"98.500", "2.030", "2.335"}},
        {"coupon example, tick 1: the yield jumps past the target",
         "couponPriceForYield",
         {{R::couponRate, "2.0"},
          {R::salePrice, "100"},
          {R::period, "5"},
          {R::targetYield, "2.335"},
          {R::tick, "1"}},
         {"98", "2.040", "2.448"}},
        // … and 2.336 up to 98.4957…
        {"a thousandth more",
         "couponPriceForYield",
         {{R::couponRate, "2.0"},
          {R::salePrice, "100"},
          {R::period, "5"},
          {R::targetYield, "2.336"}},
         {"98.49", "2.030", "2.337"}},
        {"a target landing exactly on a price",
         "couponPriceForYield",
         {{R::couponRate, "2.0"}, {R::salePrice, "100"}, {R::period, "5"}, {R::targetYield, "2"}},
         {"100.00", "2.0", "2.0"}},
        {"short-term example, tick 1",
         "simpleDiscountPriceForYield",
         {{R::salePrice, "10000"},
          {R::period, "180"},
          {R::taxRate, "18"},
          {R::targetYield, "2.525"},
          {R::tick, "1"}},
         {"9850", "9877.0", "2.525"}},
        {"short-term, rounded not cut",
         "simpleDiscountPriceForYield",
         {{R::salePrice, "100"}, {R::period, "90"}, {R::targetYield, "2.038"}, {R::tick, "0.001"}},
         {"99.509", "99.50", "2.038"}},
        {"long-term example, tick 1",
         "compoundDiscountPriceForYield",
         {{R::salePrice, "10000"}, {R::period, "3"}, {R::targetYield, "3.574"}, {R::tick, "1"}},
         {"9000", "9000.0", "3.574"}},
        // Every price up to 85.012… pays the same after-tax price, 87.70.
        {"long-term, the highest price of one after-tax price",
         "compoundDiscountPriceForYield",
         {{R::salePrice, "100"}, {R::period, "4"}, {R::taxRate, "18"}, {R::targetYield, "3.335"}},
         {"85.01", "87.70", "3.335"}},
        // The accumulated rate shows 0.885 where a recomputed one shows 0.886.
        {"long-term, a yield on a multiple of 0.001",
         "compoundDiscountPriceForYield",
         {{R::salePrice, "101.78"}, {R::period, "2"}, {R::targetYield, "0.885"}},
         {"100.00", "100.0", "0.885"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = priceForYield(c.run, c.texts);
        EXPECT_EQ(outcome.why, "");
        EXPECT_EQ(outcome.results, c.expected);
    }
}

TEST(PriceForYield, SaysWhyThereIsNoPrice)
{
    const Texts coupon{{R::couponRate, "2.0"}, {R::salePrice, "100"}, {R::period, "5"}};
    const auto with = [](Texts texts, R role, const char* text) {
        texts[role] = text;
        return texts;
    };
    const auto aimingAt = [&](const char* target) { return with(coupon, R::targetYield, target); };
    const struct {
        const char* run;
        Texts texts;
        const char* why;
    } cases[] = {
        {"couponPriceForYield", with(aimingAt("2"), R::salePrice, ""), "売却価格が空欄です"},
        {"couponPriceForYield", with(aimingAt("2"), R::period, "21"),
         "残存期間が20年を超えています"},
        {"couponPriceForYield", with(aimingAt("2"), R::tick, "0.5"),
         "刻みは1、0.1、0.01、0.001の何れかです"},
        {"couponPriceForYield", coupon, "目標利回りが空欄です"},
        {"couponPriceForYield", with(aimingAt("2"), R::taxRate, "150"),
         "税率が0から100の間にありません"},
        {"couponPriceForYield", with(aimingAt("2"), R::taxRate, "-10"),
         "税率が0から100の間にありません"},
        // One tick, 0.01 yen, shows 219,980 %.
        {"couponPriceForYield", aimingAt("300000"), "目標利回りに届く価格がありません"},
        // 9999999 yen still shows -19.999 %.
        {"couponPriceForYield", aimingAt("-20"), "9999999円でも目標利回りに届きます"},
        {"couponPriceForYield", aimingAt("2.3.4"),
         "計算できません（値が範囲を超えるか、0で割ることになります）"},
        {"simpleDiscountPriceForYield",
         {{R::salePrice, "10000"}, {R::period, "366"}, {R::targetYield, "2"}},
         "日数が365日を超えています"},
        {"compoundDiscountPriceForYield",
         {{R::salePrice, "10000"}, {R::period, "1"}, {R::targetYield, "2"}},
         "残存期間が1年以下です"},
        // A sale price of 0 taxed at 100 % leaves an after-tax price of 0 at
        // every price.
        {"simpleDiscountPriceForYield",
         {{R::salePrice, "0"}, {R::period, "90"}, {R::taxRate, "100"}, {R::targetYield, "2"}},
         "計算できません（値が範囲を超えるか、0で割ることになります）"},
        // The lowest price that runs, 0.01 (0.001 shows an after-tax price of
        // 0), gives some 530 % a year over five years.
        {"compoundDiscountPriceForYield",
         {{R::salePrice, "100"}, {R::period, "5"}, {R::targetYield, "1000"}, {R::tick, "0.001"}},
         "目標利回りに届く価格がありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(priceForYield(c.run, c.texts).why, c.why);
    }
}

// Random bonds of every page, each target the shown yield at a price below the
// sale price (now and then a little off it), at every tick: the answer shows
// the target and no grid price in the 2000 ticks above it does, run by the
// page itself.
TEST(PriceForYield, AgreesWithAScanOfTheGridAboveTheAnswer)
{
    std::mt19937_64 random(20261214);
    const auto between = [&](double low, double high, int decimals) {
        const double x = std::uniform_real_distribution<double>(low, high)(random);
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", decimals, x);
        return std::string(text);
    };
    const char* const ticks[] = {"1", "0.1", "0.01", "0.001"};
    constexpr std::int64_t scanned = 2000;
    for (int i = 0; i < 240; ++i) {
        const auto& page = bondPages[i % 3];
        const char* tick = ticks[(i / 3) % 4];
        Texts texts{{R::taxRate, i % 5 == 0 ? between(0, 100, 1) : ""}, {R::tick, tick}};
        if (i % 3 == 0) {
            texts[R::couponRate] = between(0, 8, 2);
            texts[R::period] = between(0.5, 20, 2);
        } else {
            texts[R::period] = i % 3 == 1 ? between(1, 365, 0) : between(1.01, 5, 2);
        }
        texts[R::salePrice] = between(50, 20000, 2);
        const auto grid = *PriceGrid::ofTick(tick);
        const double sale = std::stod(texts[R::salePrice]);
        const std::int64_t place = grid.placeAtOrBelow(sale * (0.5 + (i % 5) / 10.0));
        const auto target = shownYield(page.forward, texts, grid.priceText(place));
        ASSERT_TRUE(target);
        texts[R::targetYield] = *target + (i % 4 == 0 ? "4" : "");

        SCOPED_TRACE(testing::Message()
                     << page.turnedRound << " target " << texts[R::targetYield] << " tick " << tick
                     << " sale " << texts[R::salePrice] << " period " << texts[R::period]);
        const auto answer = priceForYield(page.turnedRound, texts);
        ASSERT_TRUE(answer.isOk()) << answer.why;
        const double wanted = std::stod(texts[R::targetYield]);
        const auto reaches = [&](std::int64_t at) {
            const auto shown = shownYield(page.forward, texts, grid.priceText(at));
            return shown && std::stod(*shown) >= wanted;
        };
        const std::int64_t found = grid.placeOf(std::stod(answer.results[0]));
        EXPECT_EQ(answer.results[0], grid.priceText(found));
        EXPECT_TRUE(reaches(found));
        for (std::int64_t above = found + 1; above <= found + scanned; ++above)
            ASSERT_FALSE(reaches(above)) << grid.priceText(above);
    }
}

} // namespace

namespace {

// The page that turns the chosen bond page round, and its ladder: the coupon
// example's prices a tick apart around 98.50, each shown yield worked out as
// 2200 ÷ P − 20 cut to three decimals.
TEST(PriceForYieldPage, AnswersForTheChosenBondAndLaddersTheTicksAround)
{
    const PriceForYieldEntries coupon{.bond = BondPage::coupon,
                                      .couponRate = "2.0",
                                      .salePrice = "100",
                                      .period = "5",
                                      .targetYield = "2.335",
                                      .tick = "0.01"};
    const auto answer = runPriceForYieldPage(coupon);
    EXPECT_EQ(answer.okResults(),
              (PriceForYieldResults{
                  .purchasePrice = "98.50", .currentYield = "2.030", .yield = "2.335"}));
    const std::vector<LadderRung> ladder{
        {"98.55", "2.323"}, {"98.54", "2.325"},       {"98.53", "2.328"}, {"98.52", "2.330"},
        {"98.51", "2.332"}, {"98.50", "2.335", true}, {"98.49", "2.337"}, {"98.48", "2.339"},
        {"98.47", "2.341"}, {"98.46", "2.344"},       {"98.45", "2.346"},
    };
    EXPECT_EQ(priceLadder(coupon, "98.50"), ladder);

    PriceForYieldEntries shortTerm{.bond = BondPage::shortDiscount,
                                   .couponRate = "9.9", // not read for a discount bond
                                   .salePrice = "10000",
                                   .period = "180",
                                   .taxRate = "18",
                                   .targetYield = "2.525",
                                   .tick = "1"};
    EXPECT_EQ(runPriceForYieldPage(shortTerm).okResults(),
              (PriceForYieldResults{
                  .purchasePrice = "9850", .afterTaxPrice = "9877.0", .yield = "2.525"}));
    // The ladder stops at the grid's ends.
    EXPECT_EQ(priceLadder(shortTerm, "2").size(), 7u);
    shortTerm.period = "366";
    EXPECT_EQ(runPriceForYieldPage(shortTerm).refusal, Refusal::periodTooLong);
}

} // namespace
