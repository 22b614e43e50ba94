#pragma once

#include <string>

namespace kalmoren {

// The fields of either discount-bond page, top to bottom, as the user left
// them.
struct DiscountInputs {
    std::string purchasePrice{}; // yen
    std::string taxRate{};       // percent of the gain; may be empty
    std::string salePrice{};     // yen
    std::string period{};        // days on the short-term page, years on the long-term one
};

// The results of either discount-bond page, top to bottom.
struct DiscountResults {
    std::string afterTaxPrice{}; // "税引後", shown with "#####0.#0"
    std::string yield{};         // simple or compound, in percent

    friend bool operator==(const DiscountResults&, const DiscountResults&) = default;
};

} // namespace kalmoren
