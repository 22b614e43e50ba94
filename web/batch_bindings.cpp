// What the spreadsheet page asks of the module: the command line's book code
// (tools/csv_book), given the text the browser's TextDecoder made of the file.
// The file's bytes are read and written by the page's script: the module sees
// UTF-8 only, as the command line's book code does behind iconv.
#include "tools/csv_book.h"
#include "tools/csv_table.h"
#include "tools/text_encoding.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <sstream>
#include <string>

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

// {rows, calculated, text} for a book, {line, reason} for a file that is no
// table. `text` is what the command line writes before it encodes: UTF-8,
// rows ended by CRLF, no BOM.
val answeredBook(const std::string& text)
{
    std::stringbuf in(text, std::ios::in);
    std::stringbuf out(std::ios::out);
    try {
        const BookSummary summary = answerBook(in, out);
        val answer = val::object();
        answer.set("rows", summary.rows);
        answer.set("calculated", summary.calculated);
        answer.set("text", out.str());
        return answer;
    } catch (const CsvError& e) {
        return refusal(e.line(), e.what());
    }
}

// The command line guesses from the first buffer it reads (the page passes
// as many bytes), the file taken to go on after it, as a file read in
// buffers may.
std::string guessedEncoding(const std::string& start)
{
    return detectEncoding(start, true) == Encoding::utf8 ? "utf-8" : "cp932";
}

std::string unreadableBytes(const std::string& encoding)
{
    return unreadableBytesReason(encoding == "cp932" ? Encoding::cp932 : Encoding::utf8);
}

} // namespace

} // namespace kalmoren

EMSCRIPTEN_BINDINGS(kalmoren_batch)
{
    using namespace emscripten;
    using namespace kalmoren;
    function("answeredBook", &answeredBook);
    function("guessedEncoding", &guessedEncoding);
    function("unreadableBytes", &unreadableBytes);
    function("cutCharacter", &cutCharacterReason);
    function(
        "unwritable", +[](const std::string& character) { return unwritableReason(character); });
}
