#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// Each page's inputs and results, said once: the window lays its fields out
// from these, the browser page draws them, and a spreadsheet book finds its
// columns by their captions.
namespace kalmoren {

// What a page of the window is for; every front end makes the page that runs
// it from this.
enum class PageRole {
    coupon,          // "利付債"
    shortDiscount,   // "一年以内割引債"
    longDiscount,    // "一年超割引債"
    remainingPeriod, // "残存期間"
    priceForYield,   // "価格逆算": a bond page turned round
};

// The role as the browser's copy names it: "coupon", "shortDiscount", ...
const char* roleName(PageRole role);

// An input of a page, named from the trade. On the discount pages the period
// is days ("一年以内割引債") or years ("一年超割引債"); on the remaining-period
// page the two dates are chosen from four lists each.
// The price for a target yield takes the yield wanted and the price tick in
// place of the purchase price; its page chooses the bond page first.
enum class InputRole {
    couponRate,
    purchasePrice,
    salePrice,
    period,
    taxRate,
    start,
    end,
    bond,
    targetYield,
    tick,
};

enum class ResultRole {
    purchasePrice, // the price for a target yield
    currentYield,
    yield,
    afterTaxPrice,
    days,
    wholeYears,
    daysLeft,
    fractionOfYear,
    remainingYears,
};

struct InputField {
    InputRole role;
    std::string_view name;    // the role as the front ends name it: "couponRate"
    std::string_view caption; // beside the field or the date's lists: "クーポン"
    std::string_view unit;    // right of the field: "％", "円", "年", "日"; none for a date
    std::size_t maxLength;    // characters the field takes; 0 for a date or a choice
    bool mayBeEmpty;          // left empty, the run goes on (the tax rate: untaxed)

    bool isDate() const { return role == InputRole::start || role == InputRole::end; }
};

struct ResultField {
    ResultRole role;
    std::string_view name;    // "currentYield"
    std::string_view caption; // "直利"
    std::string_view unit;    // "％"
};

// A page's inputs and results, each top to bottom as the page shows them.
struct PageFields {
    PageRole page;
    std::span<const InputField> inputs;
    std::span<const ResultField> results;

    const InputField& input(InputRole role) const;
    const ResultField& result(ResultRole role) const;
};

const PageFields& pageFields(PageRole page);

// A bond page turned round, as a spreadsheet book or a script gives it: the
// page's inputs with the target yield and the tick in place of the purchase
// price, the price found and then the page's own results. Its `page` is the
// bond page's.
const PageFields& priceForYieldFields(PageRole bondPage);

} // namespace kalmoren
