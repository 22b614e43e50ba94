// What the spreadsheet page's worker asks of the module: the command line's
// book code (books/), given the file's text a piece at a time as the
// browser's TextDecoder reads it, its answer handed back a piece at a time
// for the browser's coders to write. The module sees UTF-8 only, as the
// command line's book code does behind iconv.
#include "books/answer_book.h"
#include "books/csv_table.h"
#include "books/text_encoding.h"
#include "web/script_pieces.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <utility>

namespace kalmoren {

namespace {

using emscripten::val;

val refusal(std::size_t line, const std::string& reason)
{
    val answer = val::object();
    answer.set("line", line);
    answer.set("reason", reason);
    return answer;
}

// {rows, calculated} once the whole answer has gone to `answer`, {line,
// reason} for a file that is no table. `text` and `answer` are the worker's
// ends of TextFromScript and TextToScript; `pieceSize` is how much of the
// answer goes out at a time.
val answeredInPieces(val text, val answer, std::size_t pieceSize)
{
    TextFromScript in(std::move(text));
    TextToScript out(std::move(answer), pieceSize);
    try {
        const BookSummary summary =
            answerBook(in, out, {}, [&in](std::size_t rows) { in.rowsDone(rows); });
        out.pubsync();
        val answered = val::object();
        answered.set("rows", summary.rows);
        answered.set("calculated", summary.calculated);
        return answered;
    } catch (const CsvError& e) {
        return refusal(e.line(), e.what());
    }
}

// The command line guesses from the first buffer it reads (the page passes
// as many bytes), the file taken to go on after it, as a file read in
// buffers may.
std::string guessedEncoding(const std::string& start)
{
    return encodingLabel(detectEncoding(start, true));
}

std::string unreadableBytes(const std::string& encoding)
{
    return unreadableBytesReason(encodingLabelled(encoding).value_or(Encoding::utf8));
}

} // namespace

} // namespace kalmoren

EMSCRIPTEN_BINDINGS(kalmoren_batch)
{
    using namespace emscripten;
    using namespace kalmoren;
    function("answerBook", &answeredInPieces);
    function("guessedEncoding", &guessedEncoding);
    function("unreadableBytes", &unreadableBytes);
    function("cutCharacter", &cutCharacterReason);
    function(
        "unwritable", +[](const std::string& character) { return unwritableReason(character); });
}
