/*
 * Answers JSON Lines requests by looking their "fn" up in batchFunctions(). answerRequest checks
 * the request's shape, finds the function, checks its arguments against the function's arity, runs
 * it and turns the outcome or the refusal into one compact JSON text. runBatch feeds it each line
 * that is not blank.
 */
#include "tools/batch_runner.h"

#include "tools/batch_functions.h"

#include <algorithm>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>

namespace kalmoren {
namespace {

using Json = nlohmann::ordered_json;

// ordered_json keeps the keys in the order written here, so "outcome" comes first in every reply.
std::string errorReply(std::string_view message)
{
    return Json{{"outcome", "error"}, {"message", message}}.dump();
}

std::string outcomeReply(const BatchOutcome& outcome)
{
    switch (outcome.kind) {
    case OutcomeKind::Ok:
        return Json{{"outcome", "ok"}, {"outputs", outcome.results}}.dump();
    case OutcomeKind::Rejected:
        return Json{{"outcome", "rejected"}}.dump();
    case OutcomeKind::Failed:
        break;
    }
    return Json{{"outcome", "failed"}, {"outputs", outcome.results}}.dump();
}

} // namespace

std::string answerRequest(std::string_view line)
{
    // Parsing without exceptions yields a discarded value for malformed text, so a bad line gets
    // an error reply instead of ending the batch.
    const Json request = Json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (request.is_discarded())
        return errorReply("not a JSON value");
    if (!request.is_object() || !request.contains("fn") || !request["fn"].is_string())
        return errorReply("expected an object with a string \"fn\"");
    const auto name = request["fn"].get<std::string>();
    const auto& functions = batchFunctions();
    const auto function = std::find_if(functions.begin(), functions.end(),
                                       [&](const BatchFunction& f) { return f.name == name; });
    if (function == functions.end())
        return errorReply("unknown function: " + name);

    // A request without "args" reads as an empty array, so a function of arity 0 can be called by
    // its name alone.
    const Json args = request.value("args", Json::array());
    if (!args.is_array() ||
        !std::all_of(args.begin(), args.end(), [](const Json& a) { return a.is_string(); }))
        return errorReply("\"args\" must be an array of texts");
    if (args.size() != function->arity)
        return errorReply(name + " takes " + std::to_string(function->arity) + " texts, not " +
                          std::to_string(args.size()));
    // Only std::invalid_argument becomes an error reply; any other exception leaves answerRequest
    // and runBatch.
    try {
        return outcomeReply(function->run(args.get<std::vector<std::string>>()));
    } catch (const std::invalid_argument& e) {
        return errorReply(e.what());
    }
}

void runBatch(std::istream& in, std::ostream& out)
{
    std::string line;
    while (std::getline(in, line)) {
        // Lines of only spaces, tabs and carriage returns get no reply, so blank separator lines
        // produce no error lines.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        out << answerRequest(line) << std::endl;
    }
}

} // namespace kalmoren
