#pragma once

#include "calc/run_outcome.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmoren {

// A batch function's outcome, its results listed as texts in the order its
// answer gives them (README, "Scripting the calculators").
using BatchOutcome = RunOutcome<std::vector<std::string>>;

// One calculation or conversion that the batch runner can call by name. `run`
// gets exactly `arity` texts and may throw std::invalid_argument for an
// argument it cannot read (a malformed number for toMoney, say).
struct BatchFunction {
    std::string_view name;
    std::size_t arity;
    std::function<BatchOutcome(const std::vector<std::string>&)> run;
};

const std::vector<BatchFunction>& batchFunctions();

} // namespace kalmoren
