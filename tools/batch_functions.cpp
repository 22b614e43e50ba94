#include "tools/batch_functions.h"

#include "calc/after_tax_price.h"
#include "calc/era_date.h"
#include "calc/era_lists.h"
#include "numeric/display_pattern.h"
#include "numeric/float_chars.h"
#include "numeric/number_text.h"
#include "page_rules/page_runs.h"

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

// A page's run as scripts have always called it: its arguments, a date as
// four of them, and its outputs, each in the order scripts know. A run that
// stopped short lists the outputs it produced, the first ones in that order,
// and ends at the first it did not reach.
BatchFunction scriptedPage(std::string_view name, std::vector<InputRole> arguments,
                           std::vector<ResultRole> outputs)
{
    const PageRun& page = *pageRunNamed(name);
    std::size_t arity = 0;
    for (const auto role : arguments)
        arity += page.page.input(role).isDate() ? 4 : 1;
    return {name, arity, [&page, arguments, outputs](const std::vector<std::string>& a) {
                const std::size_t inputs = page.page.inputs.size();
                PageEntries entries{std::vector<std::string>(inputs), std::vector<EraDate>(inputs)};
                auto arg = a.begin();
                for (const auto role : arguments) {
                    const std::size_t at = placeOf(page.page, role);
                    if (page.page.input(role).isDate()) {
                        entries.dates[at] = {arg[0], arg[1], arg[2], arg[3]};
                        arg += 4;
                    } else {
                        entries.fields[at] = *arg++;
                    }
                }
                const auto outcome = page.run(entries);
                std::vector<std::string> texts;
                for (const auto role : outputs) {
                    const std::string& text = outcome.results[placeOf(page.page, role)];
                    if (!outcome.isOk() && text.empty())
                        break;
                    texts.push_back(text);
                }
                return BatchOutcome{outcome.kind, std::move(texts)};
            }};
}

} // namespace

const std::vector<BatchFunction>& batchFunctions()
{
    using Args = const std::vector<std::string>&;
    const std::vector discountArguments{InputRole::purchasePrice, InputRole::salePrice,
                                        InputRole::period, InputRole::taxRate};
    const std::vector discountOutputs{ResultRole::afterTaxPrice, ResultRole::yield};
    const std::vector discountPriceArguments{InputRole::salePrice, InputRole::period,
                                             InputRole::taxRate, InputRole::targetYield,
                                             InputRole::tick};
    const std::vector discountPriceOutputs{ResultRole::purchasePrice, ResultRole::afterTaxPrice,
                                           ResultRole::yield};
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
        scriptedPage("couponYields",
                     {InputRole::couponRate, InputRole::purchasePrice, InputRole::salePrice,
                      InputRole::period, InputRole::taxRate},
                     {ResultRole::currentYield, ResultRole::yield}),
        // The window joins only what its lists offer: a part that is no entry
        // of its list (平成 0, month 13) is rejected, as remainingPeriod does.
        {"eraDateText", 4,
         [](Args a) {
             const EraDate date{a[0], a[1], a[2], a[3]};
             return isOfferedByLists(date) ? BatchOutcome::ok({eraDateText(date)})
                                           : BatchOutcome::rejected(Refusal::none);
         }},
        // Whole years first, as scripts have always read them; the page shows
        // the days on top.
        scriptedPage("remainingPeriod", {InputRole::start, InputRole::end},
                     {ResultRole::wholeYears, ResultRole::days, ResultRole::daysLeft,
                      ResultRole::fractionOfYear, ResultRole::remainingYears}),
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
        scriptedPage("simpleDiscountYield", discountArguments, discountOutputs),
        scriptedPage("compoundDiscountYield", discountArguments, discountOutputs),
        // Each bond page turned round: the page's arguments without the
        // purchase price, then the target and the tick; the price first, then
        // the page's results at it.
        scriptedPage("couponPriceForYield",
                     {InputRole::couponRate, InputRole::salePrice, InputRole::period,
                      InputRole::taxRate, InputRole::targetYield, InputRole::tick},
                     {ResultRole::purchasePrice, ResultRole::currentYield, ResultRole::yield}),
        scriptedPage("simpleDiscountPriceForYield", discountPriceArguments, discountPriceOutputs),
        scriptedPage("compoundDiscountPriceForYield", discountPriceArguments, discountPriceOutputs),
    };
    return functions;
}

} // namespace kalmoren
