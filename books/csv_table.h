#pragma once

#include <cstddef>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

// Spreadsheet files as RFC 4180 has them, read and written a row at a time.
// The reader keeps each row's bytes as they came, so that cells it does not
// understand (a code "0012", a quoted "1,000") go back out unchanged.
namespace kalmoren {

// A file that cannot be read as a table: the line (counted from 1) where it
// goes wrong and why, in words for the trader.
class CsvError : public std::runtime_error {
public:
    CsvError(std::size_t line, const std::string& reason) : std::runtime_error(reason), line_(line)
    {
    }
    std::size_t line() const { return line_; }

private:
    std::size_t line_;
};

// One row: its bytes without the line break, and its cells' values (quotes
// taken off, doubled quotes made single).
struct CsvRow {
    std::string raw;
    std::vector<std::string> cells;
    std::size_t line = 0; // the line it starts on
};

// Reads rows from bytes: cells separated by `separator`, rows ended by CR,
// LF or CRLF (or the end of the file), each one line end. A cell that starts
// with a quote runs to the next lone quote, taking separators and line
// breaks in as they came, "" standing for one quote. A quote anywhere else
// is a character like any other, as spreadsheet programs read it:
//   a,"b,c",d      -> a | b,c | d        "say ""hi""" -> say "hi"
//   "two\nlines",x -> two\nlines | x     12"3,4       -> 12"3 | 4
//   a,,            -> a | (empty) | (empty)
//   a\rb\r\nc      -> three rows: a, b, c (an older Mac ends its lines with CR)
//   "a"b           -> refused: a quoted cell goes on after its closing quote
//   "a,b           -> refused at the end: the quote is never closed
class CsvReader {
public:
    // `firstLine`: the line number of the first row it reads.
    CsvReader(std::streambuf& in, char separator, std::size_t firstLine = 1)
        : in_(in), separator_(separator), line_(firstLine)
    {
    }

    // The next row, or false at the end of the file. Throws CsvError.
    bool next(CsvRow& row);
    // Whether the row last read ended with a line break rather than with
    // the end of the file.
    bool rowEndedByLineBreak() const { return endedByLineBreak_; }

private:
    std::streambuf& in_;
    char separator_;
    std::size_t line_;
    bool endedByLineBreak_ = true;
};

// Whether `c`, after `previous`, adds a line: CR, LF and CRLF each end one.
constexpr bool endsLine(char c, char previous)
{
    return c == '\r' || (c == '\n' && previous != '\r');
}

// Counts line ends as the reader does, text a piece at a time, a CRLF split
// between two pieces counted once.
class LineCounter {
public:
    std::size_t in(std::string_view text);

private:
    bool afterCr_ = false;
};

// The bytes of the first row, its line break included, read before the
// separator is known: a quote opens a quoted part, in which a line break does
// not end the row, only at the start of the line or right after a comma or a
// tab, as the reader opens one only at a cell's start.
std::string takeFirstRow(std::streambuf& in);

// The separator of a file whose first row is `firstRow`: a tab when it has
// more tabs than commas (a copy from a spreadsheet), else a comma. Quoted
// parts, found as takeFirstRow finds them, are not counted.
char guessSeparator(std::string_view firstRow);

// Reads `first`, then what is left of `rest`: the first row taken to guess
// the separator, given back to the reader.
class ReplayBuffer : public std::streambuf {
public:
    ReplayBuffer(std::string first, std::streambuf& rest);

protected:
    int_type underflow() override;

private:
    std::string buffer_;
    std::streambuf& rest_;
};

// Appends a cell's value, quoted when it holds the separator, a quote or a
// line break: "1,825" -> "\"1,825\"" with commas, 1,825 with tabs.
void appendCell(std::string& to, std::string_view value, char separator);

} // namespace kalmoren
