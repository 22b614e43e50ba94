#pragma once

#include <optional>
#include <string>
#include <string_view>

// The encodings a spreadsheet file comes in. Japanese spreadsheet programs
// save "CSV" as Shift_JIS (Windows' CP932) unless told to use UTF-8, with or
// without a BOM, and "Unicode テキスト" as UTF-16 (little-endian, with a
// BOM). Telling them apart needs no code table: a CP932 file with any
// Japanese in it is almost never well-formed UTF-8, and text in UTF-16 is
// full of NUL bytes, which neither of the others writes.
namespace kalmoren {

enum class Encoding { utf8, cp932, utf16le, utf16be };

inline constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";

// The encoding of a file that starts with `start`:
// - the one its BOM names (UTF-8, UTF-16LE or UTF-16BE);
// - UTF-16 when at least one byte in eight is NUL, little-endian when more of
//   them stand at odd places (ASCII "a," is 61 00 2C 00);
// - UTF-8 when it is well-formed UTF-8 (but for a character cut off at its
//   end when `cutShort`, the file going on after it), or when it is up to
//   its first fault and holds a character of three bytes before it (all
//   Japanese is three bytes in UTF-8; CP932's half-width katakana pairs
//   such as "ﾃｽ" pass for two-byte characters, but its kanji and kana hardly
//   ever start a three-byte one);
// - else CP932.
Encoding detectEncoding(std::string_view start, bool cutShort);

// The name iconv and the trader's messages know it by: "UTF-8", "CP932",
// "UTF-16LE", "UTF-16BE".
const char* encodingName(Encoding encoding);

// The label the command line's options and the browser's TextDecoder know
// it by: "utf-8", "cp932", "utf-16le", "utf-16be"; and back, also from
// "utf8", "shift_jis" and "sjis".
const char* encodingLabel(Encoding encoding);
std::optional<Encoding> encodingLabelled(std::string_view label);

// Why a file's text cannot be read or written, in the trader's words, the same
// whether iconv or the browser's TextDecoder found it.
std::string unreadableBytesReason(Encoding encoding);
std::string cutCharacterReason();
std::string unwritableReason(std::string_view character);

} // namespace kalmoren
