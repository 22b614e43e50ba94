/*
 * Checks hasPatternShape against displayed texts, each paired with whether its pattern allows it,
 * covering both well-formed and malformed forms.
 */
#include "tests/support/display_shape.h"

#include "numeric/display_pattern.h"

#include <gtest/gtest.h>

using namespace kalmoren;

namespace {

// The shape oracle of the fuzz and window tests must refuse what is wrong.
TEST(DisplayShape, TellsWellFormedDisplaysFromMalformedOnes)
{
    struct Case {
        const char* text;
        std::string_view pattern;
        bool wellFormed;
    };
    // A yield text needs one to three decimals with no surplus leading or trailing zero, so "5.00"
    // and "05.0" fail though "-0.0" passes. A count needs a comma before every group of three
    // digits and no point.
    const Case cases[] = {
        {"2.030", pattern::yield, true},
        {"5.50", pattern::yield, true},
        {"5.0", pattern::yield, true},
        {"-0.0", pattern::yield, true},
        {"1,825", pattern::count, true},
        {"123,456,789", pattern::count, true},
        {"0", pattern::count, true},
        {"9877.0", pattern::price, true},
        {"0.9972602", pattern::fraction, true},
        {"5.00", pattern::yield, false},
        {"5.", pattern::yield, false},
        {"5", pattern::yield, false},
        {"2.0301", pattern::yield, false},
        {"05.0", pattern::yield, false},
        {"1825", pattern::count, false},
        {"1,82", pattern::count, false},
        {",825", pattern::count, false},
        {"1.0", pattern::count, false},
        {"inf", pattern::yield, false},
        {"", pattern::count, false},
        {"-", pattern::count, false},
        {"1,000.0", pattern::yield, false},
        {"--1.0", pattern::yield, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(test_support::hasPatternShape(c.text, c.pattern), c.wellFormed);
    }
}

} // namespace
