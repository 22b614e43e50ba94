#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace kalmoren {

// Answers one JSON Lines request {"fn": NAME, "args": [TEXT, ...]} with one
// line: {"outcome":"ok","outputs":[...]}, {"outcome":"rejected"},
// {"outcome":"failed","outputs":[...]} or {"outcome":"error","message":"..."}.
std::string answerRequest(std::string_view line);

// Answers every non-blank line of `in` on `out`, one line each, flushing as it
// goes so that a script can talk to it line by line.
void runBatch(std::istream& in, std::ostream& out);

} // namespace kalmoren
