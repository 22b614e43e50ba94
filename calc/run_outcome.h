#pragma once

#include <optional>
#include <utility>

namespace kalmoren {

// How a calculation ended.
//  - Ok: every result is there.
//  - Rejected: an input check failed; the page beeps and writes nothing.
//  - Failed: after the checks a strict conversion failed, money overflowed or
//    a value stopped being finite (a zero divisor among them).
enum class OutcomeKind { Ok, Rejected, Failed };

// Which input check refused a run: the first one it failed, in the order the
// page checks. The window only beeps; a spreadsheet's status column names it.
// The period's range is each page's own: over 20 years, over 365 days, over
// 5 years or at most 1 year. A date is not chosen when a list of it is left at
// "----", and no date when its parts make no day of the calendar.
enum class Refusal {
    none, // not refused, or refused by no check of a page
    emptyCouponRate,
    emptySalePrice,
    emptyPurchasePrice,
    emptyPeriod,
    zeroPurchasePrice,
    zeroPeriod,
    periodTooLong,
    periodTooShort,
    endNotChosen,
    endNoDate,
    startNotChosen,
    startNoDate,
    startAfterEnd,
    // The price for a target yield: a tick other than 1, 0.1, 0.01 or 0.001
    // yen, no target, a tax rate outside 0 to 100 (which only a paste brings),
    // a target above the yield of the lowest price, or one that even the
    // highest price the field holds still reaches.
    badTick,
    emptyTarget,
    taxRateOutOfRange,
    targetOutOfReach,
    noHighestPrice,
};

// What a calculation gives its page: how it ended and its results, each a
// named text. A Failed run keeps the results it produced before the failure;
// the ones it did not reach are empty, as are all of a Rejected run's. No
// result that is reached is empty: every one is a display of a finite value.
// Each member of a results type starts as {}, so that a run names only the
// results it reached: failed({.currentYield = "2.030"}).
template <typename Results> struct RunOutcome {
    using Kind = OutcomeKind;

    Kind kind = Kind::Rejected;
    Results results{};
    Refusal refusal = Refusal::none; // none unless Rejected

    static RunOutcome ok(Results all) { return {Kind::Ok, std::move(all)}; }
    static RunOutcome rejected(Refusal why) { return {Kind::Rejected, {}, why}; }
    static RunOutcome failed(Results producedSoFar = {})
    {
        return {Kind::Failed, std::move(producedSoFar)};
    }

    bool isOk() const { return kind == Kind::Ok; }
    // All the results of a run that reached its end; none for any other.
    std::optional<Results> okResults() const
    {
        return isOk() ? std::optional<Results>(results) : std::nullopt;
    }
    friend bool operator==(const RunOutcome&, const RunOutcome&) = default;
};

} // namespace kalmoren
