#include "numeric/money.h"

#include "numeric/float_chars.h"

#include <cmath>
#include <string>

namespace kalmoren {

std::optional<Money> operator+(Money a, Money b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.count(), b.count(), &sum))
        return std::nullopt;
    return Money::fromCount(sum);
}

std::optional<Money> operator-(Money a, Money b)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.count(), b.count(), &difference))
        return std::nullopt;
    return Money::fromCount(difference);
}

std::optional<Money> operator*(Money a, std::int64_t factor)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a.count(), factor, &product))
        return std::nullopt;
    return Money::fromCount(product);
}

std::optional<Money> toMoney(double x)
{
    // nearbyint rounds in the current mode, which is to nearest, halves to even.
    const double count = std::nearbyint(x * double(Money::unitsPerOne));
    // 2^63 is exact as a double; INT64_MAX is not (it reads as 2^63), so the
    // upper bound has to be the exclusive 2^63 itself.
    constexpr double twoTo63 = 9223372036854775808.0;
    if (!(count >= -twoTo63 && count < twoTo63))
        return std::nullopt;
    return Money::fromCount(static_cast<std::int64_t>(count));
}

double toDouble(Money m)
{
    constexpr std::int64_t exactLimit = std::int64_t{1} << 53;
    if (m.count() >= -exactLimit && m.count() <= exactLimit)
        return double(m.count()) / double(Money::unitsPerOne); // one rounding: nearest
    // Beyond 2^53 the count itself would round before the division; read the
    // decimal text instead, which from_chars rounds once.
    std::string text = std::to_string(m.count()) + "e-4";
    double value = 0;
    fromChars(text.data(), text.data() + text.size(), value);
    return value;
}

Money truncate(Money m)
{
    return Money::fromCount(m.count() - m.count() % Money::unitsPerOne);
}

} // namespace kalmoren
