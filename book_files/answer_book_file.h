#pragma once

#include "book_files/descriptor_buffer.h"
#include "books/answer_book.h"
#include "books/text_encoding.h"

#include <cstddef>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <streambuf>
#include <string>

// A book as files: read in whatever encoding a spreadsheet program saved it,
// answered by answerBook and written as a Japanese spreadsheet program opens
// it. The command line and the window both answer books through here, so that
// a book gives the same bytes whichever the trader used.
namespace kalmoren {

struct BookEncodings {
    std::optional<Encoding> input{};  // none: guessed from the book's start
    Encoding output = Encoding::utf8; // utf8 (written with a BOM) or cp932
};

// Hears, after each row, how many rows are answered and how many bytes of the
// book have been read so far.
using BookProgress = std::function<void(std::size_t rows, std::size_t bytesRead)>;

// A book that could not be opened for reading; errno says why.
class BookUnreadable : public std::runtime_error {
public:
    BookUnreadable(const std::string& name, int error);
    int error() const { return error_; }

private:
    int error_;
};

// Opens the book's file; throws BookUnreadable when it cannot.
void openBook(std::filebuf& file, const std::string& path);

// Answers the book on `in` to `out`. A book refused at its header leaves
// nothing on `out`, not even the BOM. Throws CsvError for a book that is no
// table (or an answer Shift_JIS cannot hold), OutputError for bytes `out`
// refused, and whatever `progress` throws to stop the run.
BookSummary answerBookStream(std::streambuf& in, DescriptorBuffer& out,
                             const BookEncodings& encodings, const BookSettings& settings,
                             const BookProgress& progress = {});

// The file `in` answered into the file `out`, which ends up holding the whole
// answer or what it held before (OutputFile). Throws as answerBookStream
// does, and BookUnreadable.
BookSummary answerBookFile(const std::string& in, const std::string& out,
                           const BookEncodings& encodings, const BookSettings& settings,
                           const BookProgress& progress = {});

} // namespace kalmoren
