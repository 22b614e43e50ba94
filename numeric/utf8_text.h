#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

// UTF-8 text a character at a time: the one reading the fields, the books
// and the browser page share, so that a character counts alike everywhere.
namespace kalmoren {

// The length of the well-formed UTF-8 sequence at the start of `text` (not
// empty); 0 for a malformed one (a stray continuation byte, an overlong form,
// a surrogate, a code point past U+10FFFF), and text.size() + 1 for one cut
// off by the text's end.
std::size_t utf8SequenceLength(std::string_view text);

// The character at the start of `text` (not empty) and how many bytes it
// takes. A byte that starts no well-formed sequence is one character of its
// own, U+FFFD.
std::pair<char32_t, std::size_t> firstCharacter(std::string_view text);

// How many characters `text` holds, each malformed byte one: the count a
// field's maximum length is measured in.
std::size_t characterCount(std::string_view text);

} // namespace kalmoren
