/*
 * Answers a delimited table row by row: the first row is read ahead to guess the separator and
 * then replayed, so the reader still sees the header; bookColumns picks the calculation from it,
 * and each row goes out as its raw bytes, padded to the header's width, then its results and
 * status.
 */
#include "books/answer_book.h"

#include "books/book_header.h"
#include "books/book_row.h"
#include "books/csv_table.h"

#include <algorithm>

namespace kalmoren {

namespace {

void write(std::streambuf& out, const std::string& bytes)
{
    out.sputn(bytes.data(), std::streamsize(bytes.size()));
}

} // namespace

BookSummary answerBook(std::streambuf& in, std::streambuf& out, const BookSettings& settings,
                       const std::function<void(std::size_t)>& onRow)
{
    std::string firstRow = takeFirstRow(in);
    if (firstRow.empty())
        throw CsvError(1, "ファイルが空です");
    const char separator = guessSeparator(firstRow);
    ReplayBuffer book(std::move(firstRow), in);
    CsvReader reader(book, separator);
    CsvRow header;
    reader.next(header);
    const BookColumns columns = bookColumns(header, settings.calculation, settings.extraColumns);
    const auto& results = columns.calculation.page.results;

    std::string line = header.raw;
    for (const auto& result : results)
        (line += separator) += result.caption;
    ((line += separator) += statusCaption) += "\r\n";
    write(out, line);

    const std::size_t width = header.cells.size();
    BookSummary summary;
    CsvRow row;
    RowReading reading;
    RowAnswer answer;
    while (reader.next(row)) {
        // Only a final row with no line break is taken as cut short; a short row that ends in a
        // line break is answered, its missing cells read as blank.
        if (!reader.rowEndedByLineBreak() && row.cells.size() < width)
            throw CsvError(row.line,
                           "最後の行が途中で切れています（列が足りず、改行もありません）");
        answerRow(columns, row, width, reading, answer);
        line = row.raw;
        // With a width of 5 and a row of 3 cells, two separators are added so that the results
        // land under their captions.
        line.append(width - std::min(width, row.cells.size()), separator);
        for (std::size_t i = 0; i < results.size(); ++i) {
            line += separator;
            // A refused row has its results cleared, so its result cells stay empty and only the
            // status says why.
            if (i < answer.results.size())
                appendCell(line, answer.results[i], separator);
        }
        line += separator;
        appendCell(line, answer.status, separator);
        line += "\r\n";
        write(out, line);
        ++summary.rows;
        if (answer.status == statusOk)
            ++summary.calculated;
        if (onRow)
            onRow(summary.rows);
    }
    return summary;
}

} // namespace kalmoren
