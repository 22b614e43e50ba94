#pragma once

#include "calc/coupon_yields.h"
#include "calc/discount_results.h"
#include "page_rules/page_outcome.h"

// The three bond pages' runs: the texts of a page's fields in (CouponInputs,
// DiscountInputs), its results by their names in the trade out, or why there
// are none. A run without results means a beep and no change: a run whose
// inputs fail a check and one that fails after them both leave the earlier
// results as they were, so a page never shows fresh results beside stale
// ones.
namespace kalmoren {

// "利付債": the calculation's own results, CouponResults (calc/coupon_yields.h).
PageOutcome<CouponResults> runCouponPage(const CouponInputs& inputs);

// The discount pages' results are the calculations' own: DiscountResults
// (calc/discount_results.h).
// "一年以内割引債": at most 365 days left, the simple yield.
PageOutcome<DiscountResults> runShortDiscountPage(const DiscountInputs& inputs);
// "一年超割引債": more than one and at most five years left, the compound yield.
PageOutcome<DiscountResults> runLongDiscountPage(const DiscountInputs& inputs);

} // namespace kalmoren
