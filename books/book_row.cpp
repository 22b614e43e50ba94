/*
 * Answers one table row: the cells under the calculation's input columns are read into the page's
 * field and date entries. Any unreadable or unoffered value refuses the row, naming those inputs'
 * captions. Otherwise the calculation runs, and its results or its refusal become the row's
 * answer.
 */
#include "books/book_row.h"

#include "books/date_cell.h"
#include "page_rules/field_input.h"

#include <utility>

namespace kalmoren {

namespace {

// A refusal carries no results, so the book writes the row's result cells empty.
void refused(RowAnswer& answer, std::string_view status)
{
    answer.results.clear();
    answer.status = status;
}

// Into `row`, whose vectors keep their room from the row before.
void readRow(const BookColumns& columns, const std::vector<std::string>& cells, RowReading& row)
{
    row.entries.fields.clear();
    row.entries.dates.clear();
    row.unreadable.clear();
    row.notOffered.clear();
    const auto& at = columns.at;
    // Each input adds exactly one field entry and one date entry, so both lists stay indexed like
    // the inputs. A date input's field is empty, and a text input's date is default-constructed.
    for (std::size_t i = 0; i < at.size(); ++i) {
        const auto& input = columns.calculation.page.inputs[i];
        if (input.maxLength != 0)
            row.entries.dates.emplace_back();
        // A missing column (npos) and a row shorter than the header both read as a blank cell.
        const std::string_view cell =
            at[i] < cells.size() ? std::string_view(cells[at[i]]) : std::string_view();
        if (input.maxLength == 0) {
            const auto date = readDateCell(cell);
            if (date.read == DateCell::Read::notADate)
                row.unreadable.emplace_back(input.caption);
            else if (date.read == DateCell::Read::notOffered)
                row.notOffered.emplace_back(input.caption);
            row.entries.dates.push_back(date.date);
            row.entries.fields.emplace_back();
            continue;
        }
        // A spreadsheet's numbers are mostly what the field holds already.
        if (holdsAsIs(cell, input.maxLength)) {
            row.entries.fields.emplace_back(cell);
            continue;
        }
        // A blank cell is a field left empty; a paste of blanks would be refused.
        if (trimmed(cell).empty()) {
            row.entries.fields.emplace_back();
            continue;
        }
        auto pasted = pastedText(cell, input.maxLength);
        if (!pasted)
            row.unreadable.emplace_back(input.caption);
        // An unreadable paste still takes its place as an empty text, which keeps the entries
        // aligned with the inputs.
        row.entries.fields.push_back(pasted ? std::move(*pasted) : std::string());
    }
}

std::string joined(const std::vector<std::string>& captions)
{
    std::string text;
    for (const auto& caption : captions)
        text += (text.empty() ? "" : "、") + caption;
    return text;
}

} // namespace

void answerRow(const BookColumns& columns, const CsvRow& row, std::size_t headerWidth,
               RowReading& reading, RowAnswer& answer)
{
    // Both of these checks come before reading, so neither kind of row has its values parsed.
    if (row.cells.size() > headerWidth)
        return refused(answer, "見出しより列の多い行です");
    if (row.raw.empty())
        return refused(answer, "空の行です");
    readRow(columns, row.cells, reading);
    std::string why;
    if (!reading.unreadable.empty())
        why = "読めない値: " + joined(reading.unreadable);
    if (!reading.notOffered.empty())
        why += (why.empty() ? "" : "／") + ("リストにない日付: " + joined(reading.notOffered));
    if (!why.empty())
        return refused(answer, why);
    auto outcome = columns.calculation.run(reading.entries);
    if (!outcome.isOk())
        return refused(answer, outcome.why);
    answer.results = std::move(outcome.results);
    answer.status = statusOk;
}

} // namespace kalmoren
