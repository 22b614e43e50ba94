#include "tools/text_encoding.h"

#include <cstddef>

namespace kalmoren {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`; 0 for
// a malformed one, and text.size() + 1 for one cut off by the text's end.
std::size_t sequenceLength(std::string_view text)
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
        if (i == text.size())
            return text.size() + 1;
        const unsigned char b = byte(i);
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

} // namespace

Encoding detectEncoding(std::string_view start, bool cutShort)
{
    if (start.starts_with(utf8Bom))
        return Encoding::utf8;
    while (!start.empty()) {
        const std::size_t length = sequenceLength(start);
        if (length == 0)
            return Encoding::cp932;
        if (length > start.size())
            return cutShort ? Encoding::utf8 : Encoding::cp932;
        start.remove_prefix(length);
    }
    return Encoding::utf8;
}

const char* encodingName(Encoding encoding)
{
    return encoding == Encoding::utf8 ? "UTF-8" : "CP932";
}

std::string unreadableBytesReason(Encoding encoding)
{
    return std::string(encodingName(encoding)) +
           " として読めないバイト列があります（UTF-8 でも CP932 でもないファイルではありませんか）";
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
