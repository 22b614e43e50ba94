// Any double through any pattern: no crash; through the five patterns of the
// screens, always a well-formed display.
#include "numeric/display_pattern.h"
#include "tests/support/display_shape.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace kalmoren;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    double value = 0;
    const auto bytes = input.ConsumeBytes<std::uint8_t>(sizeof value);
    if (!bytes.empty())
        std::memcpy(&value, bytes.data(), bytes.size());

    constexpr std::string_view screens[] = {pattern::yield, pattern::price, pattern::count,
                                            pattern::fraction, pattern::period};
    if (input.ConsumeBool()) {
        const auto shown = input.PickValueInArray(screens);
        const std::string text = formatPattern(value, shown);
        if (std::isfinite(value) != !text.empty())
            std::abort();
        if (!text.empty() && !test_support::hasPatternShape(text, shown))
            std::abort();
        // An infinity below zero has no display, so no sign to check.
        if (!text.empty() && text.starts_with('-') != (value < 0))
            std::abort();
    } else {
        formatPattern(value, input.ConsumeRemainingBytesAsString());
    }
    return 0;
}
