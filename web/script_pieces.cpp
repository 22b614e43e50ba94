#include "web/script_pieces.h"

#include "books/csv_table.h"

#include <emscripten/wire.h>

#include <algorithm>
#include <utility>

namespace kalmoren {

namespace {

using emscripten::val;

// The script's {line, reason}, where it gave one.
void throwRefusal(const val& answer)
{
    if (answer.isUndefined() || answer.isNull() || answer["reason"].isUndefined())
        return;
    throw CsvError(answer["line"].as<std::size_t>(), answer["reason"].as<std::string>());
}

// A Uint8Array over bytes of the module's memory: the memory may grow, and
// its views go, whenever the module allocates, so one is made just before
// the script uses it.
val viewOf(std::string& bytes, std::size_t size)
{
    return val(emscripten::typed_memory_view(size, reinterpret_cast<unsigned char*>(bytes.data())));
}

} // namespace

TextFromScript::TextFromScript(val pieces) : pieces_(std::move(pieces)) {}

TextFromScript::int_type TextFromScript::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    std::size_t size = 0;
    while (size == 0) {
        const val piece = pieces_.call<val>("next", rows_);
        if (piece.isNull())
            return traits_type::eof();
        throwRefusal(piece);
        size = piece["length"].as<std::size_t>();
        piece_.resize(size);
        viewOf(piece_, size).call<void>("set", piece);
    }
    setg(piece_.data(), piece_.data(), piece_.data() + size);
    return traits_type::to_int_type(*gptr());
}

TextToScript::TextToScript(val pieces, std::size_t pieceSize)
    : pieces_(std::move(pieces)), piece_(std::max<std::size_t>(pieceSize, 1), '\0')
{
    setp(piece_.data(), piece_.data() + piece_.size());
}

void TextToScript::handOver()
{
    const auto size = std::size_t(pptr() - pbase());
    setp(piece_.data(), piece_.data() + piece_.size());
    if (size > 0)
        throwRefusal(pieces_.call<val>("write", viewOf(piece_, size)));
}

TextToScript::int_type TextToScript::overflow(int_type c)
{
    handOver();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int TextToScript::sync()
{
    handOver();
    return 0;
}

} // namespace kalmoren
