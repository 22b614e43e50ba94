#pragma once

#include <string>

namespace kalmoren {

// The results of either discount-bond page, top to bottom.
struct DiscountResults {
    std::string afterTaxPrice{}; // "税引後", shown with "#####0.#0"
    std::string yield{};         // simple or compound, in percent

    friend bool operator==(const DiscountResults&, const DiscountResults&) = default;
};

} // namespace kalmoren
