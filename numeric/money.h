#pragma once

#include <concepts>
#include <cstdint>
#include <optional>

namespace kalmoren {

// An amount with four fixed decimals, held as a count of ten-thousandths.
// Sums, differences and multiples by an integer are exact or report an
// overflow (an empty optional); there is no product of two amounts and no
// mixing with doubles, so a price can only meet a double through toMoney
// and toDouble.
class Money {
public:
    static constexpr std::int64_t unitsPerOne = 10000;

    constexpr Money() = default;
    static constexpr Money fromCount(std::int64_t tenThousandths) { return Money(tenThousandths); }

    constexpr std::int64_t count() const { return count_; }

    friend constexpr bool operator==(Money, Money) = default;
    friend constexpr auto operator<=>(Money, Money) = default;

private:
    constexpr explicit Money(std::int64_t count) : count_(count) {}
    std::int64_t count_ = 0;
};

std::optional<Money> operator+(Money a, Money b);
std::optional<Money> operator-(Money a, Money b);
std::optional<Money> operator*(Money a, std::int64_t factor);
// Only whole multiples: 2.5 must not silently become 2.
template <std::floating_point F> std::optional<Money> operator*(Money, F) = delete;

// The count times 10000 rounded half to even: toMoney(0.00025) is 0.0002,
// toMoney(2.5e-5) is 0 (the product 0.25 rounds down). A product at or
// beyond 2^63 in size, or not a number, is an overflow.
std::optional<Money> toMoney(double x);

// The double nearest to count / 10000.
double toDouble(Money m);

// Cut toward zero to a whole number of units: 987700.5 gives 987700.
Money truncate(Money m);

} // namespace kalmoren
