#include "tools/batch_functions.h"

#include "calc/after_tax_price.h"
#include "calc/compound_discount_yield.h"
#include "calc/coupon_yields.h"
#include "calc/era_date.h"
#include "calc/era_lists.h"
#include "calc/remaining_period.h"
#include "calc/simple_discount_yield.h"
#include "numeric/display_pattern.h"
#include "numeric/float_chars.h"
#include "numeric/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace kalmoren {
namespace {

// A double as C's "%a" writes it, so that no digit is lost on the way out.
std::string hexFloat(double x)
{
    char buffer[64];
    std::string text(buffer, toHexChars(buffer, buffer + sizeof buffer, x).ptr);
    if (std::isfinite(x))
        text.insert(std::signbit(x) ? 1 : 0, "0x");
    return text;
}

// Reads a double given as "%a" writes it ("0x1.8p+1", "-0x0p+0", "inf"), or
// as a plain decimal.
double hexFloatArgument(std::string_view text)
{
    std::string_view rest = text;
    const bool negative = !rest.empty() && rest.front() == '-';
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+'))
        rest.remove_prefix(1);
    auto format = std::chars_format::general;
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        rest.remove_prefix(2);
        format = std::chars_format::hex;
    }
    // One sign only, before the "0x": from_chars would take a second one.
    const bool signedAgain = !rest.empty() && (rest.front() == '-' || rest.front() == '+');
    double value = 0;
    const auto [end, error] = fromChars(rest.data(), rest.data() + rest.size(), value, format);
    if (rest.empty() || signedAgain || error != std::errc() || end != rest.data() + rest.size())
        throw std::invalid_argument("not a hex-float number: " + std::string(text));
    return negative ? -value : value;
}

// Reads a day written "YYYY-MM-DD" (2019-05-01), which stands for today.
std::chrono::year_month_day isoDateArgument(const std::string& text)
{
    const auto digitsAt = [&](std::size_t from, std::size_t count) {
        const auto begin = text.begin() + static_cast<std::ptrdiff_t>(from);
        return std::all_of(begin, begin + static_cast<std::ptrdiff_t>(count),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    const bool shaped = text.size() == 10 && digitsAt(0, 4) && text[4] == '-' && digitsAt(5, 2) &&
                        text[7] == '-' && digitsAt(8, 2);
    if (shaped) {
        const std::chrono::year_month_day date{
            std::chrono::year{std::stoi(text.substr(0, 4))},
            std::chrono::month{static_cast<unsigned>(std::stoi(text.substr(5, 2)))},
            std::chrono::day{static_cast<unsigned>(std::stoi(text.substr(8, 2)))}};
        if (date.ok())
            return date;
    }
    throw std::invalid_argument("not a date YYYY-MM-DD: " + text);
}

BatchOutcome numberOrFailed(std::optional<double> value)
{
    return value ? BatchOutcome::ok({hexFloat(*value)}) : BatchOutcome::failed();
}

// The order in which each calculation's answer lists its results.
constexpr std::array couponOutputs{&CouponResults::currentYield, &CouponResults::yield};
constexpr std::array discountOutputs{&DiscountResults::afterTaxPrice, &DiscountResults::yield};
// Whole years first, as scripts have always read them; the page shows the
// days on top.
constexpr std::array periodOutputs{&PeriodResults::wholeYears, &PeriodResults::days,
                                   &PeriodResults::daysLeft, &PeriodResults::fractionOfYear,
                                   &PeriodResults::remainingYears};

// A calculation's outcome with its results listed in `order`. A run that
// stopped short lists those it produced, the first ones in that order, and
// ends at the first result it did not reach.
template <typename Results, std::size_t count>
BatchOutcome listed(const RunOutcome<Results>& outcome,
                    const std::array<std::string Results::*, count>& order)
{
    std::vector<std::string> texts;
    for (const auto member : order) {
        if (!outcome.isOk() && (outcome.results.*member).empty())
            break;
        texts.push_back(outcome.results.*member);
    }
    return {outcome.kind, std::move(texts)};
}

} // namespace

const std::vector<BatchFunction>& batchFunctions()
{
    using Args = const std::vector<std::string>&;
    static const std::vector<BatchFunction> functions = {
        {"leadingNumber", 1, [](Args a) { return numberOrFailed(leadingNumber(a[0])); }},
        {"strictNumber", 1, [](Args a) { return numberOrFailed(strictNumber(a[0])); }},
        {"toMoney", 1,
         [](Args a) {
             const auto money = toMoney(hexFloatArgument(a[0]));
             return money ? BatchOutcome::ok({std::to_string(money->count())})
                          : BatchOutcome::failed();
         }},
        {"formatPattern", 2,
         [](Args a) {
             const std::string text = formatPattern(hexFloatArgument(a[0]), a[1]);
             return text.empty() ? BatchOutcome::failed() : BatchOutcome::ok({text});
         }},
        {"couponYields", 5,
         [](Args a) { return listed(couponYields(a[0], a[1], a[2], a[3], a[4]), couponOutputs); }},
        // The window joins only what its lists offer: a part that is no entry
        // of its list (平成 0, month 13) is rejected, as remainingPeriod does.
        {"eraDateText", 4,
         [](Args a) {
             const EraDate date{a[0], a[1], a[2], a[3]};
             return isOfferedByLists(date) ? BatchOutcome::ok({eraDateText(date)})
                                           : BatchOutcome::rejected(Refusal::none);
         }},
        {"remainingPeriod", 8,
         [](Args a) {
             return listed(remainingPeriod({a[0], a[1], a[2], a[3]}, {a[4], a[5], a[6], a[7]}),
                           periodOutputs);
         }},
        // A day whose era year is no entry of its list gives no date: the
        // page beeps, so the answer is "rejected".
        {"todayInEraForm", 1,
         [](Args a) {
             const auto today = todayInEraForm(isoDateArgument(a[0]));
             return today ? BatchOutcome::ok({today->era, today->eraYear, today->month, today->day})
                          : BatchOutcome::rejected(Refusal::none);
         }},
        {"afterTaxPrice", 3,
         [](Args a) {
             const auto text = afterTaxPrice(a[0], a[1], a[2]);
             return text ? BatchOutcome::ok({*text}) : BatchOutcome::failed();
         }},
        {"simpleDiscountYield", 4,
         [](Args a) {
             return listed(simpleDiscountYield(a[0], a[1], a[2], a[3]), discountOutputs);
         }},
        {"compoundDiscountYield", 4,
         [](Args a) {
             return listed(compoundDiscountYield(a[0], a[1], a[2], a[3]), discountOutputs);
         }},
    };
    return functions;
}

} // namespace kalmoren
