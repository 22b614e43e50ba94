#pragma once

#include <string>
#include <string_view>

// The encodings a spreadsheet file comes in. Japanese spreadsheet programs
// save "CSV" as Shift_JIS (Windows' CP932) unless told to use UTF-8, with or
// without a BOM. Telling them apart needs no code table: a CP932 file with
// any Japanese in it is almost never well-formed UTF-8.
namespace kalmoren {

enum class Encoding { utf8, cp932 };

inline constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";

// The encoding of a file that starts with `start`: UTF-8 when it starts with
// a BOM or is well-formed UTF-8 (but for a character cut off at its end
// when `cutShort`, the file going on after it), else CP932.
Encoding detectEncoding(std::string_view start, bool cutShort);

// The name the command line and iconv know it by.
const char* encodingName(Encoding encoding);

// Why a file's text cannot be read or written, in the trader's words, the same
// whether iconv or the browser's TextDecoder found it.
std::string unreadableBytesReason(Encoding encoding);
std::string cutCharacterReason();
std::string unwritableReason(std::string_view character);

} // namespace kalmoren
