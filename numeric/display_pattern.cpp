#include "numeric/display_pattern.h"

#include "numeric/float_chars.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kalmoren {
namespace {

struct PatternShape {
    std::string_view fraction; // the placeholders after the ".", if any
    bool hasPoint = false;
    bool grouped = false;
    std::size_t minIntegerDigits = 0; // the "0" placeholders before the "."
};

PatternShape shapeOf(std::string_view pattern)
{
    PatternShape shape;
    const auto point = pattern.find('.');
    const auto integer = pattern.substr(0, point);
    shape.hasPoint = point != std::string_view::npos;
    if (shape.hasPoint)
        shape.fraction = pattern.substr(point + 1);
    shape.grouped = integer.find(',') != std::string_view::npos;
    shape.minIntegerDigits = std::size_t(std::count(integer.begin(), integer.end(), '0'));
    return shape;
}

std::size_t placeholderCount(std::string_view part)
{
    return std::size_t(
        std::count_if(part.begin(), part.end(), [](char c) { return c == '#' || c == '0'; }));
}

// The magnitude as integer and fraction digits of its 15-significant-digit
// decimal.
struct DecimalDigits {
    std::string integer;
    std::string fraction;
};

DecimalDigits fifteenDigitsOf(double magnitude)
{
    char buffer[32];
    // d.dddddddddddddde±x: to_chars gives the 15-digit decimal nearest the double.
    const auto end = toScientificChars(buffer, buffer + sizeof buffer, magnitude, 14).ptr;
    const std::string_view text(buffer, std::size_t(end - buffer));
    const auto e = text.find('e');
    std::string digits;
    digits.push_back(text[0]);
    digits.append(text.substr(2, e - 2));
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());

    DecimalDigits result;
    if (exponent >= 0) {
        const std::size_t integerLength = std::size_t(exponent) + 1;
        digits.resize(std::max(digits.size(), integerLength), '0');
        result.integer = digits.substr(0, integerLength);
        result.fraction = digits.substr(integerLength);
    } else {
        result.integer = "0";
        result.fraction = std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    return result;
}

// Keeps `decimals` fraction digits, rounding half away from zero on the
// magnitude.
void roundHalfUp(DecimalDigits& number, std::size_t decimals)
{
    const bool up = number.fraction.size() > decimals && number.fraction[decimals] >= '5';
    number.fraction.resize(decimals, '0');
    if (!up)
        return;
    std::string all = number.integer + number.fraction;
    auto digit = all.rbegin();
    for (; digit != all.rend() && *digit == '9'; ++digit)
        *digit = '0';
    if (digit == all.rend())
        all.insert(all.begin(), '1');
    else
        ++*digit;
    number.integer = all.substr(0, all.size() - decimals);
    number.fraction = all.substr(all.size() - decimals);
}

std::string integerText(std::string digits, const PatternShape& shape)
{
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() < shape.minIntegerDigits)
        digits.insert(0, shape.minIntegerDigits - digits.size(), '0');
    if (!shape.grouped)
        return digits;
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

std::string fractionText(std::string_view digits, std::string_view placeholders)
{
    digits = digits.substr(0, digits.find_last_not_of('0') + 1); // npos + 1 == 0
    std::string text;
    std::size_t next = 0;
    for (const char placeholder : placeholders) {
        if (placeholder != '#' && placeholder != '0')
            continue;
        if (next < digits.size())
            text.push_back(digits[next]);
        else if (placeholder == '0')
            text.push_back('0');
        ++next;
    }
    return text;
}

} // namespace

std::string formatPattern(double value, std::string_view pattern)
{
    if (!std::isfinite(value))
        return {};
    const PatternShape shape = shapeOf(pattern);
    DecimalDigits number = fifteenDigitsOf(std::fabs(value));
    roundHalfUp(number, placeholderCount(shape.fraction));

    std::string text = value < 0 ? "-" : "";
    text += integerText(number.integer, shape);
    if (shape.hasPoint)
        text += "." + fractionText(number.fraction, shape.fraction);
    return text;
}

} // namespace kalmoren
