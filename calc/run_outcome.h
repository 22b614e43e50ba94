#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kalmoren {

// What a calculation gives its page.
//  - Ok: the output texts, in the order the page writes them.
//  - Rejected: an input check failed; the page beeps and writes nothing.
//  - Failed: after the checks a strict conversion failed, money overflowed or
//    a value stopped being finite (a zero divisor among them); `outputs` holds
//    the texts produced before that point.
struct RunOutcome {
    enum class Kind { Ok, Rejected, Failed };

    Kind kind = Kind::Rejected;
    std::vector<std::string> outputs;

    static RunOutcome ok(std::vector<std::string> texts) { return {Kind::Ok, std::move(texts)}; }
    static RunOutcome rejected() { return {Kind::Rejected, {}}; }
    static RunOutcome failed(std::vector<std::string> producedSoFar = {})
    {
        return {Kind::Failed, std::move(producedSoFar)};
    }

    bool isOk() const { return kind == Kind::Ok; }
    friend bool operator==(const RunOutcome&, const RunOutcome&) = default;
};

} // namespace kalmoren
