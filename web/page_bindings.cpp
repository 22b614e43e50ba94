// What the browser page asks of the rules: the same functions the desktop
// window calls, given to JavaScript through embind. The page's script wires
// the window the build drew and passes events on; every check, number and text
// it shows comes from here. An empty answer reaches the page as null: a beep, or no change.
#include "numeric/utf8_text.h"
#include "page_rules/bond_pages.h"
#include "page_rules/date_lists.h"
#include "page_rules/field_input.h"
#include "page_rules/price_for_yield_page.h"
#include "page_rules/remaining_period_page.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmoren {

namespace {

using emscripten::val;

template <typename T> val orNull(const std::optional<T>& answer)
{
    return answer ? val(*answer) : val::null();
}

// A rule with an optional answer, bound as it stands: embind in this
// toolchain cannot pass a std::optional to JavaScript, so the answer goes
// through orNull.
template <auto rule> struct NullWhenEmpty;
template <typename T, typename... Args, std::optional<T> (*rule)(Args...)>
struct NullWhenEmpty<rule> {
    static val answer(Args... args) { return orNull(rule(args...)); }
};
template <typename T, typename... Args, PageOutcome<T> (*rule)(Args...)>
struct NullWhenEmpty<rule> {
    static val answer(Args... args) { return orNull(rule(args...).okResults()); }
};

val textsOf(const std::vector<std::string>& texts)
{
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

// The entries of the four date lists, each list starting with "----".
val dateListEntries()
{
    val lists = val::object();
    lists.set("era", textsOf(eraEntries()));
    lists.set("eraYear", textsOf(eraYearEntries()));
    lists.set("month", textsOf(monthEntries()));
    lists.set("day", textsOf(dayEntries()));
    return lists;
}

// "本日": the browser's local date as the four lists show it; null past year 64
// of an era, which the lists cannot show. The parts come as JavaScript numbers:
// one that is not a whole number within its part's range (2.5, NaN, 1e10, a
// month of 13) is null too, never wrapped round into some other day.
val todayForLists(double year, double month, double day)
{
    const auto whole = [](double x, int low, int high) {
        return x >= low && x <= high && x == std::trunc(x); // false for NaN
    };
    if (!whole(year, int(std::chrono::year::min()), int(std::chrono::year::max())) ||
        !whole(month, 1, 12) || !whole(day, 1, 31))
        return val::null();
    return orNull(todayInEraForm(std::chrono::year_month_day{std::chrono::year{int(year)},
                                                             std::chrono::month{unsigned(month)},
                                                             std::chrono::day{unsigned(day)}}));
}

// An entry field as an edit finds it: the text before and after the
// selection, which the edit replaces (at a plain caret there is none), and
// how many characters the field takes from typing or a paste. The page puts
// the text taken in place of the selection itself.
struct FieldBeforeEdit {
    std::string before;
    std::string after;
    int maxLength = 0;
};

// An imported text may already be longer than the field's limit. Its length
// counts characters as the fields' rules count them (numeric/utf8_text.h).
std::size_t roomIn(const FieldBeforeEdit& field)
{
    const std::size_t kept = characterCount(field.before) + characterCount(field.after);
    const auto limit = std::size_t(std::max(field.maxLength, 0));
    return kept < limit ? limit - kept : 0;
}

// What of a key's text or an input method's commit goes in; null when none
// of it does.
val typeIntoField(const FieldBeforeEdit& field, const std::string& typed)
{
    const std::string taken = typedText(typed, roomIn(field));
    return taken.empty() ? val::null() : val(taken);
}

// A paste, from any source, as it goes in; null when it is refused.
val pasteIntoField(const FieldBeforeEdit& field, const std::string& pasted)
{
    return orNull(pastedText(pasted, roomIn(field)));
}

// The ladder under the "価格逆算" page's answer, highest price first.
val ladderOf(const PriceForYieldEntries& entries, const std::string& answerPrice)
{
    val rungs = val::array();
    for (const LadderRung& rung : priceLadder(entries, answerPrice))
        rungs.call<void>("push", val(rung));
    return rungs;
}

} // namespace

} // namespace kalmoren

EMSCRIPTEN_BINDINGS(kalmoren_page)
{
    using namespace emscripten;
    using namespace kalmoren;

    value_object<CouponInputs>("CouponInputs")
        .field("couponRate", &CouponInputs::couponRate)
        .field("purchasePrice", &CouponInputs::purchasePrice)
        .field("salePrice", &CouponInputs::salePrice)
        .field("period", &CouponInputs::period)
        .field("taxRate", &CouponInputs::taxRate);
    value_object<CouponResults>("CouponResults")
        .field("currentYield", &CouponResults::currentYield)
        .field("yield", &CouponResults::yield);
    value_object<DiscountInputs>("DiscountInputs")
        .field("purchasePrice", &DiscountInputs::purchasePrice)
        .field("taxRate", &DiscountInputs::taxRate)
        .field("salePrice", &DiscountInputs::salePrice)
        .field("period", &DiscountInputs::period);
    value_object<DiscountResults>("DiscountResults")
        .field("afterTaxPrice", &DiscountResults::afterTaxPrice)
        .field("yield", &DiscountResults::yield);
    value_object<EraDate>("EraDate")
        .field("era", &EraDate::era)
        .field("eraYear", &EraDate::eraYear)
        .field("month", &EraDate::month)
        .field("day", &EraDate::day);
    value_object<PeriodDates>("PeriodDates")
        .field("start", &PeriodDates::start)
        .field("end", &PeriodDates::end);
    value_object<PeriodResults>("PeriodResults")
        .field("days", &PeriodResults::days)
        .field("wholeYears", &PeriodResults::wholeYears)
        .field("daysLeft", &PeriodResults::daysLeft)
        .field("fractionOfYear", &PeriodResults::fractionOfYear)
        .field("remainingYears", &PeriodResults::remainingYears);
    enum_<BondPage>("BondPage")
        .value("coupon", BondPage::coupon)
        .value("shortDiscount", BondPage::shortDiscount)
        .value("longDiscount", BondPage::longDiscount);
    value_object<PriceForYieldEntries>("PriceForYieldEntries")
        .field("bond", &PriceForYieldEntries::bond)
        .field("couponRate", &PriceForYieldEntries::couponRate)
        .field("salePrice", &PriceForYieldEntries::salePrice)
        .field("period", &PriceForYieldEntries::period)
        .field("taxRate", &PriceForYieldEntries::taxRate)
        .field("targetYield", &PriceForYieldEntries::targetYield)
        .field("tick", &PriceForYieldEntries::tick);
    value_object<PriceForYieldResults>("PriceForYieldResults")
        .field("purchasePrice", &PriceForYieldResults::purchasePrice)
        .field("currentYield", &PriceForYieldResults::currentYield)
        .field("afterTaxPrice", &PriceForYieldResults::afterTaxPrice)
        .field("yield", &PriceForYieldResults::yield);
    value_object<LadderRung>("LadderRung")
        .field("price", &LadderRung::price)
        .field("yield", &LadderRung::yield)
        .field("isAnswer", &LadderRung::isAnswer);
    value_object<FieldBeforeEdit>("FieldBeforeEdit")
        .field("before", &FieldBeforeEdit::before)
        .field("after", &FieldBeforeEdit::after)
        .field("maxLength", &FieldBeforeEdit::maxLength);

    function("runCouponPage", &NullWhenEmpty<runCouponPage>::answer);
    function("runShortDiscountPage", &NullWhenEmpty<runShortDiscountPage>::answer);
    function("runLongDiscountPage", &NullWhenEmpty<runLongDiscountPage>::answer);
    function("runRemainingPeriodPage", &NullWhenEmpty<runRemainingPeriodPage>::answer);
    function("runPriceForYieldPage", &NullWhenEmpty<runPriceForYieldPage>::answer);
    function("priceLadder", &ladderOf);
    function("importedPeriod", &NullWhenEmpty<importedPeriod>::answer);
    function("emptiedWithPeriodResults", &emptiedWithPeriodResults);
    function("dateListEntries", &dateListEntries);
    function("todayInEraForm", &todayForLists);
    function("typeIntoField", &typeIntoField);
    function("pasteIntoField", &pasteIntoField);
}
