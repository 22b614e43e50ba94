#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A second reader of spreadsheet text, written apart from books/csv_table so
// that the book's fuzz target has something to hold the book against. It
// takes the whole text at once and keeps only the cells' values.
namespace kalmoren::fuzz {

using PlainRow = std::vector<std::string>;

// How rows end outside quotes. A book as traders' programs save it ends them
// with CR, LF or CRLF alike; the answered book ends every one with CRLF, so
// there a lone CR or LF is a fault.
enum class RowEnds { any, crlfOnly };

// The rows of `text`, or nothing when it is no table: a quoted cell never
// closed, or going on after its closing quote; with crlfOnly, a lone CR or LF
// outside quotes. Only a cell that starts with a quote is quoted; elsewhere a
// quote is a character. A line end at the very end starts no row.
inline std::optional<std::vector<PlainRow>> plainRows(std::string_view text, char separator,
                                                      RowEnds ends)
{
    std::vector<PlainRow> rows;
    std::size_t at = 0;
    const auto endsLine = [&](std::size_t i) { return text[i] == '\r' || text[i] == '\n'; };
    while (at < text.size()) {
        PlainRow row;
        for (;;) {
            std::string cell;
            if (at < text.size() && text[at] == '"') {
                for (++at;; ++at) {
                    if (at == text.size())
                        return std::nullopt;
                    if (text[at] != '"')
                        cell += text[at];
                    else if (at + 1 < text.size() && text[at + 1] == '"')
                        cell += text[++at];
                    else
                        break;
                }
                ++at;
                if (at < text.size() && text[at] != separator && !endsLine(at))
                    return std::nullopt;
            } else {
                while (at < text.size() && text[at] != separator && !endsLine(at))
                    cell += text[at++];
            }
            row.push_back(std::move(cell));
            if (at < text.size() && text[at] == separator) {
                ++at;
                continue;
            }
            break;
        }
        if (at < text.size()) {
            const bool crlf = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
            if (ends == RowEnds::crlfOnly && !crlf)
                return std::nullopt;
            at += crlf ? 2 : 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The separator of a book: a tab when its first row has more tabs than commas
// outside quoted cells, else a comma. Before the separator is known, a cell
// starts at the row's start or after either of them.
inline char plainSeparator(std::string_view text)
{
    std::size_t tabs = 0;
    std::size_t commas = 0;
    enum { outside, quoted, closed } state = outside;
    bool cellStart = true;
    for (const char c : text) {
        if (state == quoted) {
            state = c == '"' ? closed : quoted;
            continue;
        }
        if (state == closed && c == '"') { // a doubled quote inside the cell
            state = quoted;
            continue;
        }
        if (c == '\r' || c == '\n')
            break;
        state = c == '"' && cellStart ? quoted : outside;
        tabs += c == '\t';
        commas += c == ',';
        cellStart = c == '\t' || c == ',';
    }
    return tabs > commas ? '\t' : ',';
}

// The lines of a file, CR, LF and CRLF each ending one; an empty file is one
// empty line, and a line end at the very end starts none.
inline std::size_t lineCount(std::string_view bytes)
{
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++lines;
    }
    const bool openLast = bytes.empty() || (bytes.back() != '\n' && bytes.back() != '\r');
    return lines + (openLast ? 1 : 0);
}

} // namespace kalmoren::fuzz
