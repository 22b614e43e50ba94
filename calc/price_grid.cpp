#include "calc/price_grid.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kalmoren {

namespace {

// How far above a found answer the search still looks. In doubles the shown
// yield can rise again only where a rounding lands it on a cut's step, within
// a ten-thousandth of a yen of the true crossing for any price the field
// holds: well inside one tick.
constexpr std::int64_t neighboursChecked = 3;

} // namespace

PriceGrid::PriceGrid(int decimals) : decimals_(decimals), ticksPerYen_(1)
{
    for (int i = 0; i < decimals; ++i)
        ticksPerYen_ *= 10;
}

std::optional<PriceGrid> PriceGrid::ofTick(std::string_view tick)
{
    if (tick.empty() || tick == "0.01")
        return PriceGrid(2);
    if (tick == "1")
        return PriceGrid(0);
    if (tick == "0.1")
        return PriceGrid(1);
    if (tick == "0.001")
        return PriceGrid(3);
    return std::nullopt;
}

std::string PriceGrid::priceText(std::int64_t ticks) const
{
    std::string text = std::to_string(ticks / ticksPerYen_);
    if (decimals_ == 0)
        return text;
    std::string fraction = std::to_string(ticks % ticksPerYen_);
    fraction.insert(0, static_cast<std::size_t>(decimals_) - fraction.size(), '0');
    return text + "." + fraction;
}

std::int64_t PriceGrid::placeAtOrBelow(double price) const
{
    const double ticks = std::floor(price * static_cast<double>(ticksPerYen_));
    if (!(ticks >= 1))
        return 1;
    return ticks >= static_cast<double>(last()) ? last() : static_cast<std::int64_t>(ticks);
}

std::int64_t PriceGrid::placeOf(double gridPrice) const
{
    return std::llround(gridPrice * static_cast<double>(ticksPerYen_));
}

GridAnswer highestPriceReaching(const PriceGrid& grid, double target, std::int64_t guess,
                                const ShownYieldAt& shownYieldAt)
{
    // Each price is run at most once.
    std::map<std::int64_t, std::optional<double>> shown;
    const auto yieldAt = [&](std::int64_t place) -> const std::optional<double>& {
        auto found = shown.find(place);
        if (found == shown.end())
            found = shown.emplace(place, shownYieldAt(place)).first;
        return found->second;
    };
    const auto runs = [&](std::int64_t place) { return yieldAt(place).has_value(); };
    const auto reaches = [&](std::int64_t place) {
        const auto& yield = yieldAt(place);
        return yield && *yield >= target;
    };

    const std::int64_t last = grid.last();
    if (reaches(last))
        return {GridAnswer::Kind::everyPrice};
    // The lowest prices may not run at all: an after-tax price that shows as
    // 0 below 0.01 yen, a price ratio past the compound search. Doubling steps
    // from the first tick find where the runs start in a few runs.
    std::int64_t low = 1;
    if (!runs(low)) {
        std::int64_t fails = low;
        for (std::int64_t step = 1;; step *= 2) {
            low = std::min(fails + step, last);
            if (runs(low))
                break;
            if (low == last)
                return {GridAnswer::Kind::outOfReach};
            fails = low;
        }
        while (low - fails > 1) {
            const std::int64_t middle = fails + (low - fails) / 2;
            (runs(middle) ? low : fails) = middle;
        }
    }
    if (!reaches(low))
        return {GridAnswer::Kind::outOfReach};

    // Out from the guess by doubling steps until the target is bracketed,
    // then halving: a good guess costs a few runs.
    std::int64_t high = last;
    const std::int64_t start = std::clamp(guess, low, last - 1);
    if (reaches(start)) {
        low = start;
        for (std::int64_t step = 1; low + step < high; step *= 2) {
            if (!reaches(low + step)) {
                high = low + step;
                break;
            }
            low += step;
        }
    } else {
        high = start;
        for (std::int64_t step = 1; high - step > low; step *= 2) {
            if (reaches(high - step)) {
                low = high - step;
                break;
            }
            high -= step;
        }
    }
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (reaches(middle) ? low : high) = middle;
    }

    for (std::int64_t next = low + 1; next <= low + neighboursChecked && next < last; ++next)
        if (reaches(next))
            low = next;
    return {GridAnswer::Kind::found, low};
}

} // namespace kalmoren
