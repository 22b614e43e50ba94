#pragma once

#include <emscripten/val.h>

#include <cstddef>
#include <streambuf>
#include <string>

// A book's text passed between the module and the spreadsheet page's worker a
// piece at a time, so that neither side holds the whole of it: the book code
// pulls its input and pushes its answer as the command line's does through
// its iconv buffers, while the worker's script reads the file and encodes the
// answer with the browser's own coders.
namespace kalmoren {

// The book's text as the worker reads it: `pieces.next(rows)` gives the next
// piece of UTF-8 text (a Uint8Array), null at the end of the file, or
// {line, reason} for bytes that are no text, thrown here as CsvError. `rows`
// tells the script how many rows have been answered so far.
class TextFromScript : public std::streambuf {
public:
    explicit TextFromScript(emscripten::val pieces);

    void rowsDone(std::size_t rows) { rows_ = rows; }

protected:
    int_type underflow() override;

private:
    emscripten::val pieces_;
    std::string piece_;
    std::size_t rows_ = 0;
};

// The answer handed to the worker `pieceSize` bytes of UTF-8 at a time, and
// what is left at pubsync(): `pieces.write(bytes)` gets a view of the
// module's memory, good during the call alone, and answers {line, reason}
// for text the chosen encoding cannot hold, thrown here as CsvError. The
// command line encodes its answer in pieces of its own size, so that, given
// that size, a book with two faults is refused for the one the command finds.
class TextToScript : public std::streambuf {
public:
    TextToScript(emscripten::val pieces, std::size_t pieceSize);

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    void handOver();

    emscripten::val pieces_;
    std::string piece_;
};

} // namespace kalmoren
