/*
 * Decodes UTF-8 a sequence at a time: utf8SequenceLength checks the lead and continuation bytes,
 * firstCharacter turns a checked sequence into a code point or gives U+FFFD for one byte, and
 * characterCount steps through the text with firstCharacter. Each malformed or cut-off sequence
 * advances exactly one byte, so the count always ends and each bad byte counts once.
 */
#include "numeric/utf8_text.h"

namespace kalmoren {

std::size_t utf8SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The lowest and highest second byte each lead allows rule out overlong
    // forms, surrogates and code points above U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        // Checking the size before byte(i) keeps the read inside the text; size + 1 is what
        // firstCharacter's length > text.size() test turns into U+FFFD.
        if (i == text.size())
            return text.size() + 1;
        const unsigned char b = byte(i);
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

std::pair<char32_t, std::size_t> firstCharacter(std::string_view text)
{
    const std::size_t length = utf8SequenceLength(text);
    if (length == 0 || length > text.size())
        return {U'\uFFFD', 1};
    const auto lead = static_cast<unsigned char>(text[0]);
    // 0x7F >> length keeps the lead's payload bits: for length 3 the mask 0x0F leaves four bits.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return {c, length};
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        text.remove_prefix(firstCharacter(text).second);
    return count;
}

} // namespace kalmoren
