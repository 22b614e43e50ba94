// Any bytes through the three number reads: no crash, no sanitizer report,
// and the reads agree where their rules overlap.
#include "numeric/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace kalmoren;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double lenient = leadingNumber(text);
    const auto strict = strictNumber(text);
    if (std::isnan(lenient))
        std::abort();
    if (strict) {
        if (!std::isfinite(*strict))
            std::abort();
        // A text without blanks, commas or a "+" reads the same both ways.
        if (text.find_first_of(" \t\n,+") == std::string_view::npos && lenient != *strict)
            std::abort();
        strictMoney(text);
    }
    return 0;
}
