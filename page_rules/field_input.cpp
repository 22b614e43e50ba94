#include "page_rules/field_input.h"

#include <algorithm>
#include <utility>

namespace kalmoren {

namespace {

constexpr char32_t notACharacter = U'\uFFFD';

// The next character of a UTF-8 text, and how many bytes it takes. A byte
// that starts no well-formed sequence (a stray continuation byte, a cut or
// overlong sequence) is one character that no field takes.
std::pair<char32_t, std::size_t> nextCharacter(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // The smallest character each length may encode; below it a sequence is overlong.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (length == 0 || length > text.size() || lead >= 0xF8)
        return {notACharacter, 1};
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {notACharacter, 1};
        c = (c << 6) | (byte(i) & 0x3F);
    }
    if (c < smallest[length] || c > 0x10FFFF)
        return {notACharacter, 1};
    return {c, length};
}

// The character as a field reads it: its ASCII twin, if it has one.
//   "５" -> "5"    "．" -> "."    "。" -> "."    "｡" -> "."    "ａ" -> "ａ"
char32_t asciiTwin(char32_t c)
{
    if (c >= U'０' && c <= U'９')
        return U'0' + (c - U'０');
    if (c == U'．' || c == U'。' || c == U'｡')
        return U'.';
    return c;
}

// Any character that is not ASCII and has no ASCII twin: no field takes it,
// and it is no blank around a paste.
constexpr char notAFieldCharacter = '\x7f';

// Each character of the text read as a field reads it, one byte a character:
// its ASCII twin, the ideographic blank as a blank (around a paste both are
// dropped, inside one both are refused), any other character that is not
// ASCII as notAFieldCharacter. A byte a character keeps the count the fields'
// room is measured in, and a field's text in the string's own room.
std::string twinsOf(std::string_view text)
{
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }))
        return std::string(text); // ASCII reads as itself
    std::string read;
    while (!text.empty()) {
        const auto [c, length] = nextCharacter(text);
        const char32_t twin = asciiTwin(c);
        read.push_back(twin == U'\u3000' ? ' '
                       : twin < 0x80     ? static_cast<char>(twin)
                                         : notAFieldCharacter);
        text.remove_prefix(length);
    }
    return read;
}

// Blanks (the full-width one reads as one), tabs and line breaks.
bool isPaddingAroundAPaste(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// Whether the commas in the text group its whole digits by threes: "9,850",
// "1,234,567.5", but not "1,2", "1234,567", ",850" or "1.5,000".
bool groupsByThrees(std::string_view text)
{
    const std::string_view whole = text.substr(0, text.find('.'));
    if (whole.size() != text.size() && text.find(',', whole.size()) != text.npos)
        return false;
    const std::size_t firstComma = whole.find(',');
    if (firstComma == 0 || firstComma > 3)
        return false;
    for (std::size_t comma = firstComma; comma != whole.npos; comma = whole.find(',', comma + 1)) {
        const std::string_view group = whole.substr(comma + 1, 3);
        if (group.size() != 3 || !std::all_of(group.begin(), group.end(), isDigit))
            return false;
        if (comma + 4 != whole.size() && whole[comma + 4] != ',')
            return false;
    }
    return std::all_of(whole.begin(), whole.begin() + std::ptrdiff_t(firstComma), isDigit);
}

} // namespace

bool isFieldCharacter(char32_t c)
{
    return isDigit(c) || c == U'.';
}

bool holdsAsIs(std::string_view text, std::size_t room)
{
    return !text.empty() && text.size() <= room &&
           std::all_of(text.begin(), text.end(), [](char c) { return isFieldCharacter(c); });
}

std::string typedText(std::string_view typed, std::size_t room)
{
    std::string taken;
    for (const char c : twinsOf(typed))
        if (isFieldCharacter(c) && taken.size() < room)
            taken.push_back(c);
    return taken;
}

std::optional<std::string> pastedText(std::string_view pasted, std::size_t room)
{
    if (holdsAsIs(pasted, room))
        return std::string(pasted);
    std::string text = twinsOf(pasted);
    text.erase(std::find_if_not(text.rbegin(), text.rend(), isPaddingAroundAPaste).base(),
               text.end());
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), isPaddingAroundAPaste));
    if (text.find(',') != text.npos && groupsByThrees(text))
        std::erase(text, ',');
    if (text.empty() || text.size() > room ||
        !std::all_of(text.begin(), text.end(), [](char c) { return isFieldCharacter(c); }))
        return std::nullopt;
    return text;
}

} // namespace kalmoren
