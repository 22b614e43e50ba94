#pragma once

#include "calc/run_outcome.h"
#include "page_rules/page_fields.h"

#include <string>
#include <utility>

namespace kalmoren {

// Why a page's run gave no results, in the words a trader's spreadsheet
// writes in its status column, with the captions the page shows: "売却価格が
// 空欄です", "残存期間が20年を超えています", "計算できません（…）". Empty
// for a run that reached its end.
std::string whyNoResults(PageRole page, OutcomeKind kind, Refusal refusal);
// The same for a run whose inputs a table other than its page's names: a bond
// page turned round.
std::string whyNoResults(const PageFields& fields, OutcomeKind kind, Refusal refusal);

// A page's run as every front end hears it: the calculation's outcome, its
// results by name and the check that refused it, and that refusal or failure
// in words. The window only beeps at a run without results.
template <typename Results> struct PageOutcome : RunOutcome<Results> {
    std::string why{}; // empty when Ok

    PageOutcome(PageRole page, RunOutcome<Results>&& outcome)
        : PageOutcome(pageFields(page), std::move(outcome))
    {
    }
    PageOutcome(const PageFields& fields, RunOutcome<Results>&& outcome)
        : RunOutcome<Results>(std::move(outcome)),
          why(whyNoResults(fields, this->kind, this->refusal))
    {
    }
};

} // namespace kalmoren
