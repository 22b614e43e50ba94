#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kalmoren {

// The prices a trader may quote at one tick: whole multiples of 1, 0.1, 0.01
// or 0.001 yen, from one tick up to 9999999, the largest number the
// purchase-price field holds. A price is named by its place on the grid, the
// count of ticks.
class PriceGrid {
public:
    // The grid of a tick as the trader writes it ("1", "0.1", "0.01",
    // "0.001"); 0.01, the desk's usual tick, when empty; none for any other.
    static std::optional<PriceGrid> ofTick(std::string_view tick);

    std::int64_t last() const { return 9'999'999 * ticksPerYen_; }
    // The price as it is typed: the tick's decimals, no grouping ("98.50").
    std::string priceText(std::int64_t ticks) const;
    // The place at or below a price, kept on the grid; for a search's first
    // guess only.
    std::int64_t placeAtOrBelow(double price) const;
    // The place of a price written on the grid ("98.50").
    std::int64_t placeOf(double gridPrice) const;

private:
    explicit PriceGrid(int decimals);

    int decimals_;
    std::int64_t ticksPerYen_;
};

// The shown yield at a place on the grid, or none where the page's run at that
// price does not reach its end.
using ShownYieldAt = std::function<std::optional<double>(std::int64_t)>;

struct GridAnswer {
    enum class Kind {
        found,      // `place` is the highest price whose shown yield reaches the target
        outOfReach, // not even the lowest price that runs shows the target
        everyPrice, // the highest price the field holds still shows it
    };
    Kind kind;
    std::int64_t place = 0;
};

// The highest price on the grid whose shown yield reaches `target`, searched
// from `guess`. The shown yield falls as the price rises wherever the page's
// arithmetic is monotone; where a double's rounding could let it rise by a
// cut's step, the prices just above the answer are run too.
GridAnswer highestPriceReaching(const PriceGrid& grid, double target, std::int64_t guess,
                                const ShownYieldAt& shownYieldAt);

} // namespace kalmoren
