// Any texts through every calculation of the window: no crash, no hang (the
// runner's -timeout), and every output a well-formed display of its pattern.
#include "numeric/display_pattern.h"
#include "tests/support/display_shape.h"
#include "tools/batch_functions.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace kalmoren;

namespace {

struct Calculation {
    std::string_view name;
    std::vector<std::string_view> outputPatterns;
};

const Calculation calculations[] = {
    {"couponYields", {pattern::yield, pattern::yield}},
    {"afterTaxPrice", {pattern::price}},
    {"simpleDiscountYield", {pattern::price, pattern::yield}},
    {"compoundDiscountYield", {pattern::price, pattern::yield}},
    {"remainingPeriod",
     {pattern::count, pattern::count, pattern::count, pattern::fraction, pattern::period}},
};

const BatchFunction& functionNamed(std::string_view name)
{
    const auto& all = batchFunctions();
    return *std::find_if(all.begin(), all.end(),
                         [&](const BatchFunction& f) { return f.name == name; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const Calculation& calculation = input.PickValueInArray(calculations);
    const BatchFunction& function = functionNamed(calculation.name);
    std::vector<std::string> args;
    for (std::size_t i = 0; i < function.arity; ++i)
        args.push_back(input.ConsumeRandomLengthString(64));

    const BatchOutcome outcome = function.run(args);
    const std::vector<std::string>& outputs = outcome.results;
    if (outputs.size() > calculation.outputPatterns.size())
        std::abort();
    if (outcome.isOk() && outputs.size() != calculation.outputPatterns.size())
        std::abort();
    for (std::size_t i = 0; i < outputs.size(); ++i)
        if (!test_support::hasPatternShape(outputs[i], calculation.outputPatterns[i]))
            std::abort();
    return 0;
}
