// Any bytes as a spreadsheet book, decoded as the command decodes a file (the
// encoding found from its start), then answered. A book that is answered
// must come back whole: every row, and every cell in its row and column, as
// a second reader (plain_table.h) finds them in the input and the output; a
// refused book must name a line the file has. A book whose header is refused
// is tried again with a calculation named and its other captions carried
// through as extra columns.
#include "books/answer_book.h"
#include "books/csv_table.h"
#include "page_rules/field_input.h"
#include "tests/fuzz/plain_table.h"
#include "book_files/iconv_streams.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

using namespace kalmoren;
using namespace kalmoren::fuzz;

namespace {

// Dies with the reason on stderr, so that the runner keeps the input.
[[noreturn]] void fault(const char* why)
{
    std::fprintf(stderr, "fuzz_book: %s\n", why);
    std::abort();
}

void require(bool holds, const char* why)
{
    if (!holds)
        fault(why);
}

// Read a piece at a time rather than through std::string's constructor from
// stream iterators: libFuzzer's runtime, built without exceptions, brings its
// own copy of that constructor, which leaks the text when the decoding throws.
std::string decoded(std::string_view bytes)
{
    std::stringbuf source{std::string(bytes)};
    DecodingBuffer text(source, std::nullopt);
    std::string book;
    char piece[4096];
    for (std::streamsize got; (got = text.sgetn(piece, sizeof piece)) > 0;)
        book.append(piece, std::size_t(got));
    return book;
}

// The answered book against the book: the same rows and cells, each row
// widened to the header, then the results and a status (results only with
// OK).
void requireWholeAnswer(const std::vector<PlainRow>& book, const std::vector<PlainRow>& answered,
                        const BookSummary& summary)
{
    require(!book.empty(), "a book without a header was answered");
    require(answered.size() == book.size(), "the answer has another number of rows");
    require(summary.rows + 1 == book.size(), "the summary counts another number of rows");
    const std::size_t width = book[0].size();
    require(answered[0].size() > width + 1, "the answer's header has no result columns");
    require(answered[0].back() == statusCaption, "the answer's header ends without the status");
    const std::size_t results = answered[0].size() - width - 1;
    std::size_t calculated = 0;
    for (std::size_t r = 0; r < book.size(); ++r) {
        const PlainRow& in = book[r];
        const PlainRow& out = answered[r];
        const std::size_t kept = std::max(width, in.size());
        require(out.size() == kept + results + 1, "an answered row has another number of cells");
        require(std::equal(in.begin(), in.end(), out.begin()), "a cell came back changed");
        require(std::all_of(out.begin() + std::ptrdiff_t(in.size()),
                            out.begin() + std::ptrdiff_t(kept),
                            [](const std::string& cell) { return cell.empty(); }),
                "a short row was widened with a cell that is not empty");
        if (r == 0)
            continue;
        const bool ok = out.back() == statusOk;
        require(!out.back().empty(), "a row without a status");
        require(std::all_of(out.begin() + std::ptrdiff_t(kept), out.end() - 1,
                            [&](const std::string& cell) { return cell.empty() != ok; }),
                "results without OK, or OK without every result");
        calculated += ok;
    }
    require(summary.calculated == calculated, "the summary counts another number of OK rows");
}

// The file's bytes with only its line ends kept as such: in UTF-16 a CR or
// LF is a unit of two bytes, and a byte of another character may be 0D or 0A.
std::string lineEndsOf(std::string_view bytes, Encoding encoding)
{
    if (encoding != Encoding::utf16le && encoding != Encoding::utf16be)
        return std::string(bytes);
    const std::size_t high = encoding == Encoding::utf16le ? 1 : 0;
    std::string units;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const char low = bytes[at + 1 - high];
        units += bytes[at + high] == '\0' && (low == '\r' || low == '\n') ? low : 'x';
    }
    if (bytes.size() % 2 != 0)
        units += 'x';
    return units;
}

// Answers `bytes` as the command would with `settings` and checks the answer
// or the refusal; the line refused, or nothing when the book was answered.
std::optional<std::size_t> checkedBook(std::string_view bytes, const BookSettings& settings)
{
    std::stringbuf source{std::string(bytes)};
    std::stringbuf answer;
    BookSummary summary;
    std::size_t rowsHeard = 0;
    const auto hearRow = [&](std::size_t rows) {
        require(rows == ++rowsHeard, "the rows answered are heard out of order");
    };
    std::optional<Encoding> encoding;
    try {
        DecodingBuffer text(source, std::nullopt);
        encoding = text.encoding();
        summary = answerBook(text, answer, settings, hearRow);
    } catch (const CsvError& refusal) {
        require(encoding.has_value(), "a book refused before its encoding is known");
        require(refusal.line() >= 1 && refusal.line() <= lineCount(lineEndsOf(bytes, *encoding)),
                "a refusal names a line the file does not have");
        return refusal.line();
    }
    require(rowsHeard == summary.rows, "not every row answered was heard");

    std::string book;
    try {
        book = decoded(bytes);
    } catch (const CsvError&) {
        fault("a book whose text cannot be read was answered");
    }
    const char separator = plainSeparator(book);
    const auto bookRows = plainRows(book, separator, RowEnds::any);
    require(bookRows.has_value(), "a book that is no table was answered");
    const std::string out = answer.str();
    require(out.ends_with("\r\n"), "the answer does not end with CRLF");
    const auto answeredRows = plainRows(out, separator, RowEnds::crlfOnly);
    require(answeredRows.has_value(), "the answer is no table of CRLF rows");
    requireWholeAnswer(*bookRows, *answeredRows, summary);
    return std::nullopt;
}

// What a trader tries after a refused header: a calculation named, and every
// caption that is not plainly an input's carried through as an extra column.
std::optional<BookSettings> settingsAfterRefusedHeader(std::string_view bytes)
{
    static constexpr std::string_view calculations[] = {"couponYields", "simpleDiscountYield",
                                                        "compoundDiscountYield", "remainingPeriod"};
    static constexpr std::string_view inputCaptions[] = {
        "クーポン", "購入価格", "売却価格", "残存期間", "日数", "税率", "満期償還日", "計算開始日"};
    std::string book;
    try {
        book = decoded(bytes);
    } catch (const CsvError&) {
        return std::nullopt;
    }
    const auto rows = plainRows(book, plainSeparator(book), RowEnds::any);
    if (!rows || rows->empty())
        return std::nullopt;
    BookSettings settings{std::string(calculations[bytes.size() % std::size(calculations)]), {}};
    for (const auto& cell : rows->front()) {
        const std::string_view caption = trimmed(cell);
        if (std::find(std::begin(inputCaptions), std::end(inputCaptions), caption) ==
            std::end(inputCaptions))
            settings.extraColumns.emplace_back(caption);
    }
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (checkedBook(bytes, {}) != 1u)
        return 0;
    if (const auto settings = settingsAfterRefusedHeader(bytes))
        checkedBook(bytes, *settings);
    return 0;
}
