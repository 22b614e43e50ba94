#pragma once

#include "calc/coupon_yields.h"
#include "calc/discount_results.h"

#include <optional>
#include <string>

// The three bond pages' runs: the texts of a page's fields in, the texts of its
// results out, each by its name in the trade. An empty answer means a beep and
// no change: a run whose inputs fail a check and one that fails after them
// both leave the earlier results as they were, so a page never shows fresh
// results beside stale ones.
namespace kalmoren {

// The "利付債" page's fields, top to bottom.
struct CouponFields {
    std::string couponRate;    // percent a year
    std::string purchasePrice; // yen
    std::string salePrice;     // yen
    std::string years;         // the remaining period
    std::string taxRate;       // percent of the coupon; may be empty
};

// Its results are the calculation's own: CouponResults (calc/coupon_yields.h).
std::optional<CouponResults> runCouponPage(const CouponFields& fields);

// The fields of either discount page, top to bottom.
struct DiscountFields {
    std::string purchasePrice; // yen
    std::string taxRate;       // percent of the gain; may be empty
    std::string salePrice;     // yen
    std::string period;        // days on "一年以内割引債", years on "一年超割引債"
};

// Their results are the calculations' own: DiscountResults (calc/discount_results.h).
// "一年以内割引債": at most 365 days left, the simple yield.
std::optional<DiscountResults> runShortDiscountPage(const DiscountFields& fields);
// "一年超割引債": more than one and at most five years left, the compound yield.
std::optional<DiscountResults> runLongDiscountPage(const DiscountFields& fields);

} // namespace kalmoren
