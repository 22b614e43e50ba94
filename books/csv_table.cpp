/*
 * Splits bytes into rows and cells while keeping each row's bytes, counts line ends as the reader
 * does, finds the first row and its separator before reading starts, replays that row, and quotes
 * cells on the way out. The order the code needs is takeFirstRow, then guessSeparator on those
 * bytes, then a ReplayBuffer holding them in front of the rest, read by a CsvReader. takeFirstRow
 * and guessSeparator share FirstRowScan, so both see the same quoted parts. The reader's line_
 * also counts line ends inside quoted cells, so each row's line is where it really starts.
 */
#include "books/csv_table.h"

#include <algorithm>

namespace kalmoren {

namespace {

constexpr int endOfFile = std::char_traits<char>::eof();

bool isLineBreak(int c)
{
    return c == '\r' || c == '\n';
}

} // namespace

// A file ending in a line break gives no empty last row, because the end is seen here before any
// cell is started. An empty line still gives one row of one empty cell.
bool CsvReader::next(CsvRow& row)
{
    row.raw.clear();
    row.line = line_;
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
            const std::size_t quoteLine = line_;
            char previous = '"';
            for (;;) {
                c = in_.sbumpc();
                // The error names the line the quote opened on, not the line where the file ends:
                // for "a followed by three more lines, it is the line of "a.
                if (c == endOfFile)
                    throw CsvError(quoteLine, "引用符 \" で始まるセルが閉じられないまま、"
                                              "ファイルが終わっています");
                const char byte = static_cast<char>(c);
                row.raw.push_back(byte);
                if (endsLine(byte, previous))
                    ++line_;
                previous = byte;
                if (c != '"') {
                    cell.push_back(byte);
                    continue;
                }
                if (in_.sgetc() != '"')
                    break;
                row.raw.push_back(static_cast<char>(in_.sbumpc()));
                cell.push_back('"');
            }
            c = in_.sbumpc();
            if (c != separator_ && !isLineBreak(c) && c != endOfFile)
                throw CsvError(line_, "引用符で囲まれたセルの閉じる \" の後に文字が続いています");
        } else {
            while (c != separator_ && !isLineBreak(c) && c != endOfFile) {
                row.raw.push_back(static_cast<char>(c));
                cell.push_back(static_cast<char>(c));
                c = in_.sbumpc();
            }
        }
        if (c == separator_) {
            row.raw.push_back(separator_);
            continue;
        }
        // A CR followed by LF is one line end. The LF is taken here so that the next row does not
        // start with an empty cell.
        if (c == '\r' && in_.sgetc() == '\n')
            in_.sbumpc();
        // Drops the strings kept from a longer earlier row, so cells holds exactly this row's
        // count.
        row.cells.resize(count);
        endedByLineBreak_ = c != endOfFile;
        if (endedByLineBreak_)
            ++line_;
        return true;
    }
}

std::size_t LineCounter::in(std::string_view text)
{
    std::size_t ends = 0;
    // A piece that starts with LF right after a piece ending in CR is not counted again: "a\r"
    // then "\nb" count 1 and 0.
    char previous = afterCr_ ? '\r' : '\0';
    for (const char c : text) {
        ends += endsLine(c, previous) ? 1 : 0;
        previous = c;
    }
    if (!text.empty())
        afterCr_ = text.back() == '\r';
    return ends;
}

namespace {

// Where a byte of the first row stands, before the separator is known.
class FirstRowScan {
public:
    enum class Byte { quoted, separator, lineBreak, other };

    Byte take(char c)
    {
        if (quoted_) {
            quoted_ = c != '"';
            reopens_ = !quoted_; // "" inside quotes stands for one quote
            return Byte::quoted;
        }
        // After a closing quote the next byte counts as a cell's start, so a second quote puts the
        // scan back inside the quoted part.
        const bool cellStart = cellStart_ || reopens_;
        cellStart_ = reopens_ = false;
        if (c == '"' && cellStart) {
            quoted_ = true;
            return Byte::quoted;
        }
        if (c == ',' || c == '\t') {
            cellStart_ = true;
            return Byte::separator;
        }
        return isLineBreak(c) ? Byte::lineBreak : Byte::other;
    }

private:
    bool quoted_ = false;
    bool cellStart_ = true;
    bool reopens_ = false;
};

} // namespace

std::string takeFirstRow(std::streambuf& in)
{
    std::string bytes;
    FirstRowScan scan;
    for (int c = in.sbumpc(); c != endOfFile; c = in.sbumpc()) {
        bytes.push_back(static_cast<char>(c));
        if (scan.take(static_cast<char>(c)) != FirstRowScan::Byte::lineBreak)
            continue;
        if (c == '\r' && in.sgetc() == '\n')
            bytes.push_back(static_cast<char>(in.sbumpc()));
        break;
    }
    return bytes;
}

char guessSeparator(std::string_view firstRow)
{
    std::size_t tabs = 0;
    std::size_t commas = 0;
    FirstRowScan scan;
    for (const char c : firstRow) {
        const auto byte = scan.take(c);
        if (byte == FirstRowScan::Byte::lineBreak)
            break;
        if (byte == FirstRowScan::Byte::separator)
            ++(c == '\t' ? tabs : commas);
    }
    return tabs > commas ? '\t' : ',';
}

ReplayBuffer::ReplayBuffer(std::string first, std::streambuf& rest)
    : buffer_(std::move(first)), rest_(rest)
{
    setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
}

ReplayBuffer::int_type ReplayBuffer::underflow()
{
    // The first row's bytes are dropped once read. The rest then comes through the same string in
    // chunks of 65536 bytes.
    buffer_.resize(1 << 16);
    const auto got = rest_.sgetn(buffer_.data(), std::streamsize(buffer_.size()));
    if (got <= 0)
        return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
}

void appendCell(std::string& to, std::string_view value, char separator)
{
    // With a comma separator, a"b becomes "a""b". Text holding none of these bytes is appended as
    // it is.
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
