#include "page_rules/page_runs.h"

#include "page_rules/bond_pages.h"
#include "page_rules/price_for_yield_page.h"
#include "page_rules/remaining_period_page.h"

#include <algorithm>
#include <utility>

namespace kalmoren {

namespace {

// Each member of a page's results by its role.
template <typename Results>
using ResultMembers = std::vector<std::pair<ResultRole, std::string Results::*>>;

const ResultMembers<CouponResults> couponMembers{
    {ResultRole::currentYield, &CouponResults::currentYield},
    {ResultRole::yield, &CouponResults::yield},
};
const ResultMembers<DiscountResults> discountMembers{
    {ResultRole::afterTaxPrice, &DiscountResults::afterTaxPrice},
    {ResultRole::yield, &DiscountResults::yield},
};
const ResultMembers<PeriodResults> periodMembers{
    {ResultRole::days, &PeriodResults::days},
    {ResultRole::wholeYears, &PeriodResults::wholeYears},
    {ResultRole::daysLeft, &PeriodResults::daysLeft},
    {ResultRole::fractionOfYear, &PeriodResults::fractionOfYear},
    {ResultRole::remainingYears, &PeriodResults::remainingYears},
};

template <typename Results>
PageOutcome<ResultTexts> listed(PageRole page, PageOutcome<Results>&& outcome,
                                const ResultMembers<Results>& members)
{
    ResultTexts texts;
    for (const auto& result : pageFields(page).results) {
        const auto member = std::find_if(members.begin(), members.end(),
                                         [&](const auto& m) { return m.first == result.role; });
        texts.push_back(std::move(outcome.results.*member->second));
    }
    return {page, {outcome.kind, std::move(texts), outcome.refusal}};
}

const std::string& field(PageRole page, const PageEntries& entries, InputRole role)
{
    return entries.fields[placeOf(pageFields(page), role)];
}

PageOutcome<ResultTexts> couponRun(const PageEntries& entries)
{
    constexpr auto page = PageRole::coupon;
    const auto in = [&](InputRole role) { return field(page, entries, role); };
    return listed(page,
                  runCouponPage({
                      .couponRate = in(InputRole::couponRate),
                      .purchasePrice = in(InputRole::purchasePrice),
                      .salePrice = in(InputRole::salePrice),
                      .period = in(InputRole::period),
                      .taxRate = in(InputRole::taxRate),
                  }),
                  couponMembers);
}

template <PageRole page, PageOutcome<DiscountResults> (*run)(const DiscountInputs&)>
PageOutcome<ResultTexts> discountRun(const PageEntries& entries)
{
    const auto in = [&](InputRole role) { return field(page, entries, role); };
    return listed(page,
                  run({
                      .purchasePrice = in(InputRole::purchasePrice),
                      .taxRate = in(InputRole::taxRate),
                      .salePrice = in(InputRole::salePrice),
                      .period = in(InputRole::period),
                  }),
                  discountMembers);
}

// A bond page turned round: the price found, then the page's own results.
template <typename Results>
PageOutcome<ResultTexts> listedWithPrice(const PageFields& fields,
                                         PageOutcome<PriceForYield<Results>>&& outcome,
                                         const ResultMembers<Results>& members)
{
    ResultTexts texts;
    for (const auto& result : fields.results) {
        if (result.role == ResultRole::purchasePrice) {
            texts.push_back(std::move(outcome.results.purchasePrice));
            continue;
        }
        const auto member = std::find_if(members.begin(), members.end(),
                                         [&](const auto& m) { return m.first == result.role; });
        texts.push_back(std::move(outcome.results.atPrice.*member->second));
    }
    return {fields, {outcome.kind, std::move(texts), outcome.refusal}};
}

TargetYield wantedIn(const PageFields& fields, const PageEntries& entries)
{
    const auto in = [&](InputRole role) { return entries.fields[placeOf(fields, role)]; };
    return {.target = in(InputRole::targetYield), .tick = in(InputRole::tick)};
}

PageOutcome<ResultTexts> couponPriceRun(const PageEntries& entries)
{
    const PageFields& fields = priceForYieldFields(PageRole::coupon);
    const auto in = [&](InputRole role) { return entries.fields[placeOf(fields, role)]; };
    return listedWithPrice(fields,
                           runCouponPriceForYield(
                               {
                                   .couponRate = in(InputRole::couponRate),
                                   .salePrice = in(InputRole::salePrice),
                                   .period = in(InputRole::period),
                                   .taxRate = in(InputRole::taxRate),
                               },
                               wantedIn(fields, entries)),
                           couponMembers);
}

template <PageRole page, PageOutcome<PriceForYield<DiscountResults>> (*run)(const DiscountInputs&,
                                                                            const TargetYield&)>
PageOutcome<ResultTexts> discountPriceRun(const PageEntries& entries)
{
    const PageFields& fields = priceForYieldFields(page);
    const auto in = [&](InputRole role) { return entries.fields[placeOf(fields, role)]; };
    return listedWithPrice(fields,
                           run(
                               {
                                   .taxRate = in(InputRole::taxRate),
                                   .salePrice = in(InputRole::salePrice),
                                   .period = in(InputRole::period),
                               },
                               wantedIn(fields, entries)),
                           discountMembers);
}

PageOutcome<ResultTexts> periodRun(const PageEntries& entries)
{
    constexpr auto page = PageRole::remainingPeriod;
    const auto date = [&](InputRole role) {
        return entries.dates[placeOf(pageFields(page), role)];
    };
    return listed(
        page,
        runRemainingPeriodPage({.start = date(InputRole::start), .end = date(InputRole::end)}),
        periodMembers);
}

} // namespace

const std::vector<PageRun>& pageRuns()
{
    static const std::vector<PageRun> all{
        {"couponYields", pageFields(PageRole::coupon), couponRun},
        {"simpleDiscountYield", pageFields(PageRole::shortDiscount),
         discountRun<PageRole::shortDiscount, runShortDiscountPage>},
        {"compoundDiscountYield", pageFields(PageRole::longDiscount),
         discountRun<PageRole::longDiscount, runLongDiscountPage>},
        {"remainingPeriod", pageFields(PageRole::remainingPeriod), periodRun},
        {"couponPriceForYield", priceForYieldFields(PageRole::coupon), couponPriceRun},
        {"simpleDiscountPriceForYield", priceForYieldFields(PageRole::shortDiscount),
         discountPriceRun<PageRole::shortDiscount, runShortDiscountPriceForYield>},
        {"compoundDiscountPriceForYield", priceForYieldFields(PageRole::longDiscount),
         discountPriceRun<PageRole::longDiscount, runLongDiscountPriceForYield>},
    };
    return all;
}

const PageRun* pageRunNamed(std::string_view name)
{
    const auto& all = pageRuns();
    const auto named =
        std::find_if(all.begin(), all.end(), [&](const PageRun& run) { return run.name == name; });
    return named == all.end() ? nullptr : &*named;
}

std::size_t placeOf(const PageFields& page, InputRole role)
{
    return std::size_t(&page.input(role) - page.inputs.data());
}

std::size_t placeOf(const PageFields& page, ResultRole role)
{
    return std::size_t(&page.result(role) - page.results.data());
}

} // namespace kalmoren
