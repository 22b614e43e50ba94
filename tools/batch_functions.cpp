#include "tools/batch_functions.h"

#include "calc/after_tax_price.h"
#include "calc/compound_discount_yield.h"
#include "calc/coupon_yields.h"
#include "calc/simple_discount_yield.h"
#include "numeric/display_pattern.h"
#include "numeric/number_text.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace kalmoren {
namespace {

// A double as C's "%a" writes it, so that no digit is lost on the way out.
std::string hexFloat(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", x);
    return buffer;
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
    double value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value, format);
    if (rest.empty() || error != std::errc() || end != rest.data() + rest.size())
        throw std::invalid_argument("not a hex-float number: " + std::string(text));
    return negative ? -value : value;
}

RunOutcome numberOrFailed(std::optional<double> value)
{
    return value ? RunOutcome::ok({hexFloat(*value)}) : RunOutcome::failed();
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
             return money ? RunOutcome::ok({std::to_string(money->count())})
                          : RunOutcome::failed();
         }},
        {"formatPattern", 2,
         [](Args a) {
             const std::string text = formatPattern(hexFloatArgument(a[0]), a[1]);
             return text.empty() ? RunOutcome::failed() : RunOutcome::ok({text});
         }},
        {"couponYields", 5,
         [](Args a) { return couponYields(a[0], a[1], a[2], a[3], a[4]); }},
        {"afterTaxPrice", 3,
         [](Args a) {
             const auto text = afterTaxPrice(a[0], a[1], a[2]);
             return text ? RunOutcome::ok({*text}) : RunOutcome::failed();
         }},
        {"simpleDiscountYield", 4,
         [](Args a) { return simpleDiscountYield(a[0], a[1], a[2], a[3]); }},
        {"compoundDiscountYield", 4,
         [](Args a) { return compoundDiscountYield(a[0], a[1], a[2], a[3]); }},
    };
    return functions;
}

} // namespace kalmoren
