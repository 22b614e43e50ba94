#include "page_rules/field_input.h"

#include "numeric/utf8_text.h"

#include <algorithm>

namespace kalmoren {

namespace {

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
        const auto [c, length] = firstCharacter(text);
        const char32_t twin = asciiTwin(c);
        read.push_back(twin == U'\u3000' ? ' '
                       : twin < 0x80     ? static_cast<char>(twin)
                                         : notAFieldCharacter);
        text.remove_prefix(length);
    }
    return read;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

constexpr std::string_view ideographicSpace = "\u3000";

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

std::string_view trimmed(std::string_view text)
{
    for (;;) {
        if (!text.empty() && isBlank(text.front()))
            text.remove_prefix(1);
        else if (text.starts_with(ideographicSpace))
            text.remove_prefix(ideographicSpace.size());
        else if (!text.empty() && isBlank(text.back()))
            text.remove_suffix(1);
        else if (text.ends_with(ideographicSpace))
            text.remove_suffix(ideographicSpace.size());
        else
            return text;
    }
}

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
    std::string text = twinsOf(trimmed(pasted));
    if (text.find(',') != text.npos && groupsByThrees(text))
        std::erase(text, ',');
    if (text.empty() || text.size() > room ||
        !std::all_of(text.begin(), text.end(), [](char c) { return isFieldCharacter(c); }))
        return std::nullopt;
    return text;
}

} // namespace kalmoren
