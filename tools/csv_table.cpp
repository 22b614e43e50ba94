/*
 * Parses delimited text one record per call: CsvReader::next splits at the reader's separator,
 * undoes quoting, and keeps the record's bytes (less its line break) with the line it starts on.
 * Line breaks inside quoted cells are counted too. takeFirstRow cuts a first record off a stream,
 * guessSeparator picks tab or comma from it, and appendCell writes a cell back, quoted only where
 * needed.
 */
#include "tools/csv_table.h"

#include <algorithm>

namespace kalmoren {

namespace {

constexpr int endOfFile = std::char_traits<char>::eof();

} // namespace

bool CsvReader::next(CsvRow& row)
{
    row.raw.clear();
    row.line = line_;
    // With no bytes left there is no row, so a final line break ends the last row rather than
    // starting an empty one.
    if (in_.sgetc() == endOfFile) {
        row.cells.clear();
        return false;
    }

    // The cells' strings are used again from row to row: no allocation for
    // a row no longer than those before it.
    std::size_t count = 0;
    for (;;) {
        if (count == row.cells.size())
            row.cells.emplace_back();
        std::string& cell = row.cells[count++];
        cell.clear();
        int c = in_.sbumpc();
        if (c == '"') {
            row.raw.push_back('"');
            // An unclosed quote is reported at the line the cell opened on, not where the file
            // ends.
            const std::size_t quoteLine = line_;
            for (;;) {
                c = in_.sbumpc();
                if (c == endOfFile)
                    throw CsvError(quoteLine, "引用符 \" で始まるセルが閉じられないまま、"
                                              "ファイルが終わっています");
                row.raw.push_back(static_cast<char>(c));
                if (c == '\n')
                    ++line_;
                if (c != '"') {
                    cell.push_back(static_cast<char>(c));
                    continue;
                }
                // A doubled quote stands for one, so "a""b" reads as a"b; a lone quote closes the
                // cell.
                if (in_.sgetc() != '"')
                    break;
                row.raw.push_back(static_cast<char>(in_.sbumpc()));
                cell.push_back('"');
            }
            c = in_.sbumpc();
            if (c == '\r' && in_.sgetc() == '\n')
                c = in_.sbumpc();
            if (c != separator_ && c != '\n' && c != endOfFile)
                throw CsvError(line_, "引用符で囲まれたセルの閉じる \" の後に文字が続いています");
        } else {
            while (c != separator_ && c != '\n' && c != endOfFile) {
                row.raw.push_back(static_cast<char>(c));
                cell.push_back(static_cast<char>(c));
                c = in_.sbumpc();
            }
            // A CRLF line end leaves its CR on an unquoted last cell, so it is dropped from both
            // the cell and raw.
            if (c == '\n' && !cell.empty() && cell.back() == '\r') {
                cell.pop_back();
                row.raw.pop_back();
            }
        }
        if (c == separator_) {
            row.raw.push_back(separator_);
            continue;
        }
        row.cells.resize(count);
        endedByLineBreak_ = c == '\n';
        if (endedByLineBreak_)
            ++line_;
        return true;
    }
}

std::string takeFirstRow(std::streambuf& in)
{
    std::string bytes;
    bool quoted = false;
    // Each quote flips the state, so a doubled quote leaves it unchanged. The ending line break
    // stays in the result.
    for (int c = in.sbumpc(); c != endOfFile; c = in.sbumpc()) {
        bytes.push_back(static_cast<char>(c));
        if (c == '"')
            quoted = !quoted;
        else if (c == '\n' && !quoted)
            break;
    }
    return bytes;
}

char guessSeparator(std::string_view firstLine)
{
    std::size_t tabs = 0;
    std::size_t commas = 0;
    bool quoted = false;
    for (const char c : firstLine) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\t')
            ++tabs;
        else if (!quoted && c == ',')
            ++commas;
    }
    // Ties go to the comma, so a line with no separators at all gives ','.
    return tabs > commas ? '\t' : ',';
}

void appendCell(std::string& to, std::string_view value, char separator)
{
    // With ',' the value say "hi" becomes "say ""hi""", its inner quotes doubled.
    const bool quoted = std::any_of(value.begin(), value.end(), [separator](char c) {
        return c == separator || c == '"' || c == '\n' || c == '\r';
    });
    if (!quoted) {
        to.append(value);
        return;
    }
    to.push_back('"');
    for (const char c : value) {
        if (c == '"')
            to.push_back('"');
        to.push_back(c);
    }
    to.push_back('"');
}

} // namespace kalmoren
