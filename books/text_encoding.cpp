/*
 * Guesses a file's encoding from its first bytes in a fixed order: the BOM, then NUL bytes, then a
 * walk over UTF-8 sequences. It also maps each encoding to its names and to the messages shown
 * when its text fails. The names table has one entry for each of the four encodings, so namesOf
 * always finds one.
 */
#include "books/text_encoding.h"

#include "numeric/utf8_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace kalmoren {

namespace {

// UTF-16 without a BOM, told by its NUL bytes: ASCII characters, separators
// and line breaks among them are half NUL. Nothing when fewer than one byte
// in eight is NUL, as no UTF-8 or CP932 text has them.
std::optional<Encoding> nulBytesOrder(std::string_view start)
{
    std::size_t atEven = 0;
    std::size_t atOdd = 0;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (start[i] == '\0')
            ++(i % 2 == 0 ? atEven : atOdd);
    // At least one NUL per eight bytes is needed: of 100 bytes, 13 NULs pass and 12 do not. With
    // as many NULs at even places as at odd ones, big-endian is chosen.
    if (atEven + atOdd == 0 || (atEven + atOdd) * 8 < start.size())
        return std::nullopt;
    return atOdd > atEven ? Encoding::utf16le : Encoding::utf16be;
}

} // namespace

Encoding detectEncoding(std::string_view start, bool cutShort)
{
    if (start.starts_with(utf8Bom))
        return Encoding::utf8;
    if (start.starts_with("\xFF\xFE"))
        return Encoding::utf16le;
    if (start.starts_with("\xFE\xFF"))
        return Encoding::utf16be;
    if (const auto utf16 = nulBytesOrder(start))
        return *utf16;
    bool threeBytes = false;
    while (!start.empty()) {
        const std::size_t length = utf8SequenceLength(start);
        if (length == 0)
            return threeBytes ? Encoding::utf8 : Encoding::cp932;
        // For a sequence running past the end, a character cut off by a short read counts as
        // UTF-8. At the true end of the file it counts as UTF-8 only when a three-byte character
        // came before it.
        if (length > start.size())
            return cutShort || threeBytes ? Encoding::utf8 : Encoding::cp932;
        threeBytes = threeBytes || length >= 3;
        start.remove_prefix(length);
    }
    // Every byte read as UTF-8, plain ASCII included.
    return Encoding::utf8;
}

namespace {

struct Names {
    Encoding encoding;
    const char* name;
    const char* label;
};

constexpr std::array<Names, 4> names{{
    {Encoding::utf8, "UTF-8", "utf-8"},
    {Encoding::cp932, "CP932", "cp932"},
    {Encoding::utf16le, "UTF-16LE", "utf-16le"},
    {Encoding::utf16be, "UTF-16BE", "utf-16be"},
}};

const Names& namesOf(Encoding encoding)
{
    return *std::find_if(names.begin(), names.end(),
                         [encoding](const Names& n) { return n.encoding == encoding; });
}

} // namespace

const char* encodingName(Encoding encoding)
{
    return namesOf(encoding).name;
}

const char* encodingLabel(Encoding encoding)
{
    return namesOf(encoding).label;
}

std::optional<Encoding> encodingLabelled(std::string_view label)
{
    for (const auto& n : names)
        if (label == n.label)
            return n.encoding;
    // Aliases are only read in: encodingLabel never gives them back.
    if (label == "utf8")
        return Encoding::utf8;
    if (label == "shift_jis" || label == "sjis")
        return Encoding::cp932;
    return std::nullopt;
}

std::string unreadableBytesReason(Encoding encoding)
{
    // The hint says the file may be in neither guessed encoding. It is left off for UTF-16.
    const bool guessedAmongTwo = encoding == Encoding::utf8 || encoding == Encoding::cp932;
    return std::string(encodingName(encoding)) + " として読めないバイト列があります" +
           (guessedAmongTwo ? "（UTF-8 でも CP932 でもないファイルではありませんか）" : "");
}

std::string cutCharacterReason()
{
    return "ファイルが文字の途中で終わっています";
}

std::string unwritableReason(std::string_view character)
{
    return "出力の「" + std::string(character) + "」は CP932 で書けません";
}

} // namespace kalmoren
