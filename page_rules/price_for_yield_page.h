#pragma once

#include "calc/price_for_yield.h"
#include "page_rules/page_outcome.h"
#include "page_rules/remaining_period_page.h"

#include <string>
#include <string_view>
#include <vector>

// The price for a target yield: each bond page turned round, as scripts and
// spreadsheet books ask it, and the "価格逆算" page that asks it of the bond
// page chosen.
namespace kalmoren {

PageOutcome<PriceForYield<CouponResults>> runCouponPriceForYield(const CouponInputs& bond,
                                                                 const TargetYield& wanted);
PageOutcome<PriceForYield<DiscountResults>>
runShortDiscountPriceForYield(const DiscountInputs& bond, const TargetYield& wanted);
PageOutcome<PriceForYield<DiscountResults>> runLongDiscountPriceForYield(const DiscountInputs& bond,
                                                                         const TargetYield& wanted);

// The "価格逆算" page's fields as the user left them: the bond page chosen and
// that page's inputs but the purchase price.
struct PriceForYieldEntries {
    BondPage bond = BondPage::coupon;
    std::string couponRate{}; // read on the coupon page only
    std::string salePrice{};
    std::string period{}; // in the chosen page's unit: days or years
    std::string taxRate{};
    std::string targetYield{};
    std::string tick{};
};

// Its results: the price and the chosen page's two results at it, the one the
// chosen page does not show left empty.
struct PriceForYieldResults {
    std::string purchasePrice{};
    std::string currentYield{};  // "直利", the coupon page's
    std::string afterTaxPrice{}; // "税引後", the discount pages'
    std::string yield{};

    friend bool operator==(const PriceForYieldResults&, const PriceForYieldResults&) = default;
};

PageOutcome<PriceForYieldResults> runPriceForYieldPage(const PriceForYieldEntries& entries);

// One rung of the ladder the page shows under its answer.
struct LadderRung {
    std::string price; // on the tick's grid, as the answer is written
    std::string yield; // as the chosen page shows it at that price; empty where it shows none
    bool isAnswer = false;

    friend bool operator==(const LadderRung&, const LadderRung&) = default;
};

// The five grid prices above the answer, the answer and the five below it,
// highest first, each with its shown yield: where the yield flips past the
// target. Only prices from one tick up to the field's largest.
std::vector<LadderRung> priceLadder(const PriceForYieldEntries& entries,
                                    std::string_view answerPrice);

} // namespace kalmoren
