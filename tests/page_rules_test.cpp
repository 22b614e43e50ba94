/*
 * Drives the bond pages' run functions on field texts and checks that each yields a PageOutcome
 * whose okResults() is either every result in its own place or nothing. A run that stops has a why
 * text, which is empty when the run succeeded. The remaining-period page's results can be taken
 * into the other pages: importedPeriod picks the one result each page uses, and
 * emptiedWithPeriodResults tells which page is cleared along with them.
 */
#include "page_rules/bond_pages.h"
#include "page_rules/remaining_period_page.h"

#include <gtest/gtest.h>

using namespace kalmoren;

namespace {

// Each result lands in its own place, and a run that fails after its checks
// (with results produced before the failure) shows nothing, as a rejected one.
TEST(BondPages, PutEachResultInItsPlaceOrShowNothing)
{
    struct CouponCase {
        const char* name;
        CouponInputs fields;
        std::optional<CouponResults> expected;
    };
    const CouponCase couponCases[] = {
        {"worked example taxed",
         {"2.0", "98.5", "100", "5", "20"},
         CouponResults{"1.624", "1.928"}},
        {"rejected: no coupon rate", {"", "98.5", "100", "5", ""}, std::nullopt},
        {"failed after the current yield", {"2.0", "98.5", "1.2.3", "5", ""}, std::nullopt},
    };
    for (const auto& c : couponCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runCouponPage(c.fields).okResults(), c.expected);
    }

    using DiscountRun = PageOutcome<DiscountResults> (*)(const DiscountInputs&);
    struct DiscountCase {
        const char* name;
        DiscountRun run;
        DiscountInputs fields; // purchase, tax rate, sale, period
        std::optional<DiscountResults> expected;
    };
    // The short page refuses more than 365 days. The long page refuses a period of 1 year or less
    // and one of more than 5 years. A sale price of 0 passes the long page's checks but makes the
    // calculation impossible, so that run fails after its first result.
    const DiscountCase discountCases[] = {
        {"short: worked example",
         runShortDiscountPage,
         {"9850", "18", "10000", "180"},
         DiscountResults{"9877.0", "2.525"}},
        {"short: 366 days rejected",
         runShortDiscountPage,
         {"9850", "", "10000", "366"},
         std::nullopt},
        {"short: failed after the after-tax price",
         runShortDiscountPage,
         {"99.5", "", "100", "1.2.3"},
         std::nullopt},
        {"long: worked example taxed",
         runLongDiscountPage,
         {"85", "18", "100", "4"},
         DiscountResults{"87.70", "3.335"}},
        {"long: one year rejected", runLongDiscountPage, {"85", "", "100", "1"}, std::nullopt},
        {"long: failed after the after-tax price",
         runLongDiscountPage,
         {"1", "100", "0", "2"},
         std::nullopt},
    };
    for (const auto& c : discountCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run(c.fields).okResults(), c.expected);
    }
}

TEST(RemainingPeriodPage, ShowsEachResultInItsPlaceOrNothing)
{
    const EraDate start{"平成", "14", "3", "21"};
    const EraDate end{"平成", "19", "3", "20"};
    // Four whole years run from 平成14-3-21 to 平成18-3-21, then 364 days to the end date. 364/365 is
    // 0.99726027…, shown cut to 0.9972602, and 1,825 is the total day count with its comma.
    EXPECT_EQ(runRemainingPeriodPage({start, end}).okResults(),
              (PeriodResults{.days = "1,825",
                             .wholeYears = "4",
                             .daysLeft = "364",
                             .fractionOfYear = "0.9972602",
                             .remainingYears = "4.9972602"}));
    // With the dates swapped, the start falls after the maturity date and the run gives no
    // results.
    EXPECT_EQ(runRemainingPeriodPage({end, start}).okResults(), std::nullopt);
}

// A run without results says why in the words of the page's captions, as a
// book's status column shows it; the period's range is each page's own.
TEST(PageOutcome, SaysWhyARunGaveNoResults)
{
    const EraDate start{"平成", "14", "3", "21"};
    const EraDate end{"平成", "19", "3", "20"};
    // An unreadable days field "." is reported as zero days, not as an empty field. An era of
    // "----" counts as an empty date. A run that gives results has an empty why.
    const struct {
        std::string why;
        std::string expected;
    } cases[] = {
        {runCouponPage({"", "98.5", "100", "5", ""}).why, "クーポンが空欄です"},
        {runCouponPage({"2", "98.5", "", "5", ""}).why, "売却価格が空欄です"},
        {runCouponPage({"2", "0", "100", "5", ""}).why, "購入価格が0です"},
        {runCouponPage({"2", "98.5", "100", "25", ""}).why, "残存期間が20年を超えています"},
        {runShortDiscountPage({"9850", "", "10000", "366"}).why, "日数が365日を超えています"},
        {runShortDiscountPage({"9850", "", "10000", "."}).why, "日数が0です"},
        {runLongDiscountPage({"85", "", "100", "6"}).why, "残存期間が5年を超えています"},
        {runLongDiscountPage({"85", "", "100", "1"}).why, "残存期間が1年以下です"},
        {runLongDiscountPage({"1", "100", "0", "2"}).why,
         "計算できません（値が範囲を超えるか、0で割ることになります）"},
        {runRemainingPeriodPage({end, start}).why, "計算開始日が満期償還日より後です"},
        {runRemainingPeriodPage({start, {"平成", "19", "2", "30"}}).why,
         "満期償還日が暦にない日付です"},
        {runRemainingPeriodPage({{"----", "14", "3", "21"}, end}).why, "計算開始日が空欄です"},
        {runCouponPage({"2.0", "98.5", "100", "5", ""}).why, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.why, c.expected);
}

TEST(ImportedPeriod, TakesTheDaysOrTheYearsAsShownUnlessTheyReadAsZero)
{
    // Only the days and the remaining years are ever imported; the other
    // results hold texts that would show a wrong pick.
    const auto shown = [](const char* days, const char* years) {
        // The three middle results hold "wrong", so any import that picks one of them fails the
        // comparison.
        return PeriodResults{days, "wrong", "wrong", "wrong", years};
    };
    // The empty optional is the expectation for a run that imports nothing.
    const std::optional<std::string> beep;
    struct Case {
        const char* name;
        BondPage page;
        PeriodResults shown;
        std::optional<std::string> expected;
    };
    // The coupon and long-term pages take the remaining years, while the short-term page takes the
    // days with their comma. An empty result, or one that reads as zero such as "0" or "0.0",
    // imports nothing.
    const Case cases[] = {
        {"coupon takes the years", BondPage::coupon, shown("1,825", "4.9972602"), "4.9972602"},
        {"long-term takes the years", BondPage::longDiscount, shown("1,825", "4.9972602"),
         "4.9972602"},
        {"short-term takes the days, comma and all", BondPage::shortDiscount,
         shown("1,825", "4.9972602"), "1,825"},
        {"a hundred years and more, whole", BondPage::coupon, shown("36,864", "100.9972602"),
         "100.9972602"},
        {"nothing run yet", BondPage::coupon, shown("", ""), beep},
        {"nothing run yet, days", BondPage::shortDiscount, shown("", ""), beep},
        {"equal dates", BondPage::longDiscount, shown("0", "0.0"), beep},
        {"equal dates, days", BondPage::shortDiscount, shown("0", "0.0"), beep},
        // Each page looks at its own result only.
        {"days 0 do not stop the years", BondPage::coupon, shown("0", "0.0027397"), "0.0027397"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(importedPeriod(c.page, c.shown), c.expected);
    }
}

TEST(EmptiedWithPeriodResults, IsTheCouponPagesPeriodOnly)
{
    // Only the coupon page is emptied along with the period results.
    EXPECT_TRUE(emptiedWithPeriodResults(BondPage::coupon));
    EXPECT_FALSE(emptiedWithPeriodResults(BondPage::shortDiscount));
    EXPECT_FALSE(emptiedWithPeriodResults(BondPage::longDiscount));
}

} // namespace
