#include "numeric/number_text.h"

#include "numeric/float_chars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace kalmoren {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number as read from a text, before rounding to a double:
// (negative ? -1 : 1) × 0.digits × 10^exponent, with no leading zero digit.
class DecimalReading {
public:
    void setNegative(bool negative) { negative_ = negative; }
    bool negative() const { return negative_; }

    void addIntegerDigit(char c)
    {
        addDigit(c);
        if (!digits_.empty())
            ++exponent_;
    }

    void addFractionDigit(char c)
    {
        if (digits_.empty() && c == '0')
            --exponent_;
        else
            addDigit(c);
    }

    // Exponents far beyond what a double holds only need to stay far beyond.
    void addExponentDigit(char c)
    {
        constexpr std::int64_t saturation = 1'000'000'000'000;
        written_exponent_ = std::min(written_exponent_ * 10 + (c - '0'), saturation);
    }
    void setExponentNegative(bool negative) { exponent_negative_ = negative; }

    // The nearest double, or empty when the value is too large for one.
    std::optional<double> toDouble() const
    {
        const double zero = negative_ ? -0.0 : 0.0;
        if (digits_.empty())
            return zero;
        const std::int64_t exponent =
            exponent_ + (exponent_negative_ ? -written_exponent_ : written_exponent_);
        // 0.d… × 10^exponent lies in [10^(exponent-1), 10^exponent).
        if (exponent > 310)
            return std::nullopt;
        if (exponent < -330)
            return zero;
        const std::string text = scientificText(exponent);
        double magnitude = 0;
        const auto [end, error] = fromChars(text.data(), text.data() + text.size(), magnitude);
        if (error == std::errc::result_out_of_range) {
            if (exponent > 0)
                return std::nullopt;
            magnitude = 0;
        }
        return negative_ ? -magnitude : magnitude;
    }

private:
    // "0.<digits>e<exponent>", built in one string: a field's number fits in
    // the string's own room, so reading one allocates nothing.
    std::string scientificText(std::int64_t exponent) const
    {
        char exponentText[24];
        const auto end =
            std::to_chars(exponentText, exponentText + sizeof exponentText, exponent).ptr;
        std::string text;
        text.reserve(3 + digits_.size() + std::size_t(end - exponentText));
        text += "0.";
        text += digits_;
        text += 'e';
        text.append(exponentText, end);
        return text;
    }

    void addDigit(char c)
    {
        if (digits_.empty() && c == '0')
            return;
        digits_.push_back(c);
    }

    bool negative_ = false;
    std::string digits_;
    std::int64_t exponent_ = 0;
    std::int64_t written_exponent_ = 0;
    bool exponent_negative_ = false;
};

// Reads characters of a text one at a time, skipping blanks where the lenient
// read ignores them.
class Cursor {
public:
    Cursor(std::string_view text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) {}

    char peek(std::size_t ahead = 0) const
    {
        std::size_t i = pos_;
        for (;;) {
            i = skip(i);
            if (i >= text_.size())
                return '\0';
            if (ahead == 0)
                return text_[i];
            --ahead;
            ++i;
        }
    }
    void advance() { pos_ = skip(pos_) + 1; }
    bool atEnd() const { return skip(pos_) >= text_.size(); }

private:
    std::size_t skip(std::size_t i) const
    {
        while (skipBlanks_ && i < text_.size() &&
               (text_[i] == ' ' || text_[i] == '\t' || text_[i] == '\n'))
            ++i;
        return i;
    }

    std::string_view text_;
    bool skipBlanks_;
    std::size_t pos_ = 0;
};

bool readSign(Cursor& in)
{
    const char c = in.peek();
    if (c == '+' || c == '-')
        in.advance();
    return c == '-';
}

// An exponent marker followed by an optional sign and at least one digit;
// reads nothing and returns false when no digit follows.
bool readExponent(Cursor& in, std::string_view markers, DecimalReading& number)
{
    if (markers.find(in.peek()) == std::string_view::npos)
        return false;
    const char sign = in.peek(1);
    const bool hasSign = sign == '+' || sign == '-';
    if (!isDigit(in.peek(hasSign ? 2 : 1)))
        return false;
    in.advance();
    if (hasSign) {
        number.setExponentNegative(sign == '-');
        in.advance();
    }
    while (isDigit(in.peek())) {
        number.addExponentDigit(in.peek());
        in.advance();
    }
    return true;
}

// A decimal as the fields hold it: digits with at most one point, and nothing
// else, which is what from_chars's fixed format reads once it starts at a
// digit or a point. It reads such a text as it stands, to the double the long
// way gives (both round the same decimal once). Empty for any other text, and
// for a value a double cannot hold, whose reading the long way decides.
std::optional<double> plainDecimal(std::string_view text)
{
    if (text.empty() || !(isDigit(text.front()) || text.front() == '.'))
        return std::nullopt;
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = fromChars(text.data(), end, value, std::chars_format::fixed);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::string_view trimSpacesAndTabs(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A price from its strict read: empty when the text did not read or money
// overflows.
std::optional<Money> moneyOf(std::optional<double> value)
{
    return value ? toMoney(*value) : std::nullopt;
}

// The lenient read of a text that is not a plain decimal.
double leadingNumberOfAnyText(std::string_view text)
{
    Cursor in(text, /*skipBlanks=*/true);
    DecimalReading number;
    number.setNegative(readSign(in));
    bool sawDigit = false;
    bool sawPoint = false;
    for (;;) {
        const char c = in.peek();
        if (isDigit(c)) {
            sawPoint ? number.addFractionDigit(c) : number.addIntegerDigit(c);
            sawDigit = true;
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
        in.advance();
    }
    if (!sawDigit)
        return 0;
    readExponent(in, "EeDd", number);
    constexpr double infinity = std::numeric_limits<double>::infinity();
    return number.toDouble().value_or(number.negative() ? -infinity : infinity);
}

} // namespace

double leadingNumber(std::string_view text)
{
    if (const auto plain = plainDecimal(text))
        return *plain;
    return leadingNumberOfAnyText(text);
}

std::optional<double> strictNumber(std::string_view text)
{
    text = trimSpacesAndTabs(text);
    if (const auto plain = plainDecimal(text))
        return plain;
    Cursor in(text, /*skipBlanks=*/false);
    DecimalReading number;
    number.setNegative(readSign(in));
    bool sawDigit = false;
    while (isDigit(in.peek()) || (in.peek() == ',' && sawDigit && isDigit(in.peek(1)))) {
        if (in.peek() != ',')
            number.addIntegerDigit(in.peek());
        sawDigit = true;
        in.advance();
    }
    if (in.peek() == '.') {
        in.advance();
        while (isDigit(in.peek())) {
            number.addFractionDigit(in.peek());
            sawDigit = true;
            in.advance();
        }
    }
    if (!sawDigit)
        return std::nullopt;
    readExponent(in, "Ee", number);
    if (!in.atEnd())
        return std::nullopt;
    return number.toDouble();
}

FieldNumber::FieldNumber(std::string_view text) : text_(text), plain_(plainDecimal(text)) {}

double FieldNumber::leading() const
{
    return plain_ ? *plain_ : leadingNumberOfAnyText(text_);
}

std::optional<double> FieldNumber::strict() const
{
    return plain_ ? plain_ : strictNumber(text_);
}

std::optional<Money> FieldNumber::money() const
{
    return moneyOf(strict());
}

std::optional<Money> strictMoney(std::string_view text)
{
    return moneyOf(strictNumber(text));
}

std::optional<unsigned> takeDigits(std::string_view& text, std::size_t mostDigits)
{
    const auto digits = static_cast<std::size_t>(
        std::find_if_not(text.begin(), text.end(), isDigit) - text.begin());
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + digits, value);
    if (digits == 0 || digits > mostDigits || error != std::errc())
        return std::nullopt;
    text.remove_prefix(digits);
    return value;
}

} // namespace kalmoren
