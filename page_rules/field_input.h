#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What the bond pages' entry fields let the user put in. The fields hold
// digits and points only; texts here are UTF-8, lengths count characters.
// A Japanese input method types full-width digits and points, and in kana
// mode an ideographic full stop for the period key; a field reads each as its
// ASCII twin ("５" as "5"; "．", "。" and "｡" as "."), any other character as
// it is.
namespace kalmoren {

// The text without the blanks (the full-width one too), tabs and line breaks
// around it, as a paste into a field drops them; a spreadsheet's cell and
// header caption are read alike.
std::string_view trimmed(std::string_view text);

// A digit or a point: the only characters a user can put into a field.
bool isFieldCharacter(char32_t c);

// Whether `text` is already what a field with room for `room` more characters
// holds: digits and points that fit. Typed or pasted, it goes in as it is.
bool holdsAsIs(std::string_view text, std::size_t room);

// What typing `typed` (a key's text or an input method's commit) puts into a
// field with room for `room` more characters: each character in turn, read as
// its ASCII twin, goes in if the field takes it and there is still room, just
// as if the characters were typed one by one.
//   "98。5" -> "98.5"    "1a2" -> "12"    "１２３" with room 2 -> "12"
std::string typedText(std::string_view typed, std::size_t room);

// What a paste puts into a field with room for `room` more characters, or
// nothing: a paste goes in whole or not at all. Before the check, blanks, tabs
// and line breaks at either end are dropped (a spreadsheet cell copies with a
// line break), characters are read as their ASCII twins, and commas that
// group the whole digits by threes are dropped. What is left must be digits
// and points, and fit.
//   " 98.5\n" -> "98.5"    "9,850" -> "9850"    "1,234,567.5" -> "1234567.5"
//   "１２．５" -> "12.5"    "1,2" -> nothing     "12a" -> nothing
//   "-5" -> nothing         "1 000" -> nothing   "\n" -> nothing
std::optional<std::string> pastedText(std::string_view pasted, std::size_t room);

} // namespace kalmoren
