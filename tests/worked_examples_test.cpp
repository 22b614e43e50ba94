// Every page's worked example from tests/worked_examples.json, the table the
// browser's tests type into the page, run through the page rules as the
// window and the page run them: the results must read exactly as shown.
#include "page_rules/bond_pages.h"
#include "page_rules/price_for_yield_page.h"
#include "page_rules/remaining_period_page.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

using kalmoren::CouponInputs;
using kalmoren::DiscountInputs;
using kalmoren::EraDate;
using kalmoren::PeriodDates;
using Json = nlohmann::json;
using Shown = std::map<std::string, std::string>; // result name, text

// The table, carried into the test by the build (worked_examples.json.inc),
// so that the WebAssembly build reads it without a file system.
const Json& table()
{
    static const Json examples = Json::parse(
#include "worked_examples.json.inc"
    );
    return examples;
}

// The results as a page shows them by name; none when the run beeps.
std::optional<Shown> shown(const std::optional<kalmoren::CouponResults>& results)
{
    if (!results)
        return std::nullopt;
    return Shown{{"currentYield", results->currentYield}, {"yield", results->yield}};
}

std::optional<Shown> shown(const std::optional<kalmoren::DiscountResults>& results)
{
    if (!results)
        return std::nullopt;
    return Shown{{"afterTaxPrice", results->afterTaxPrice}, {"yield", results->yield}};
}

std::optional<Shown> shown(const std::optional<kalmoren::PeriodResults>& results)
{
    if (!results)
        return std::nullopt;
    return Shown{{"days", results->days},
                 {"wholeYears", results->wholeYears},
                 {"daysLeft", results->daysLeft},
                 {"fractionOfYear", results->fractionOfYear},
                 {"remainingYears", results->remainingYears}};
}

std::optional<Shown> shown(const std::optional<kalmoren::PriceForYieldResults>& results)
{
    if (!results)
        return std::nullopt;
    return Shown{{"purchasePrice", results->purchasePrice},
                 {"currentYield", results->currentYield},
                 {"afterTaxPrice", results->afterTaxPrice},
                 {"yield", results->yield}};
}

// A field the example leaves out is empty, as a page's field is at start.
std::string text(const Json& fields, const char* name)
{
    return fields.value(name, std::string{});
}

EraDate eraDate(const Json& date)
{
    return {text(date, "era"), text(date, "eraYear"), text(date, "month"), text(date, "day")};
}

DiscountInputs discountFields(const Json& fields)
{
    return {text(fields, "purchasePrice"), text(fields, "taxRate"), text(fields, "salePrice"),
            text(fields, "period")};
}

// The bond list's choices are the bond pages' tabs.
kalmoren::BondPage bondNamed(const std::string& tab)
{
    if (tab == "一年以内割引債")
        return kalmoren::BondPage::shortDiscount;
    if (tab == "一年超割引債")
        return kalmoren::BondPage::longDiscount;
    if (tab != "利付債")
        ADD_FAILURE() << "no bond " << tab;
    return kalmoren::BondPage::coupon;
}

// The page rules' run of the example's page.
std::optional<Shown> run(const Json& example)
{
    const std::string page = example.at("page");
    const Json fields = example.value("fields", Json::object());
    if (page == "coupon") {
        return shown(kalmoren::runCouponPage(
                         CouponInputs{text(fields, "couponRate"), text(fields, "purchasePrice"),
                                      text(fields, "salePrice"), text(fields, "period"),
                                      text(fields, "taxRate")})
                         .okResults());
    }
    if (page == "shortDiscount")
        return shown(kalmoren::runShortDiscountPage(discountFields(fields)).okResults());
    if (page == "longDiscount")
        return shown(kalmoren::runLongDiscountPage(discountFields(fields)).okResults());
    if (page == "remainingPeriod") {
        const Json& dates = example.at("dates");
        return shown(kalmoren::runRemainingPeriodPage(
                         PeriodDates{eraDate(dates.at("start")), eraDate(dates.at("end"))})
                         .okResults());
    }
    if (page == "priceForYield") {
        const Json& choices = example.at("choices");
        return shown(kalmoren::runPriceForYieldPage({.bond = bondNamed(text(choices, "bond")),
                                                     .couponRate = text(fields, "couponRate"),
                                                     .salePrice = text(fields, "salePrice"),
                                                     .period = text(fields, "period"),
                                                     .taxRate = text(fields, "taxRate"),
                                                     .targetYield = text(fields, "targetYield"),
                                                     .tick = text(choices, "tick")})
                         .okResults());
    }
    ADD_FAILURE() << "no page " << page;
    return std::nullopt;
}

TEST(WorkedExamples, EveryPageShowsItsExampleExactly)
{
    ASSERT_FALSE(table().empty());
    for (const Json& example : table()) {
        SCOPED_TRACE(example.at("name").get<std::string>());
        EXPECT_EQ(run(example), example.at("results").get<Shown>());
    }
}

} // namespace
