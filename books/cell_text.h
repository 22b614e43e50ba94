#pragma once

#include <string_view>

// A spreadsheet cell's text as a trader means it, beyond its bytes.
namespace kalmoren {

// Whether a header cell names the input with this caption and unit (the
// unit the page shows beside its field, or none): blanks around the cell
// dropped, the caption alone, or followed, blanks allowed between, by the
// unit itself or by a note in brackets, ( ) （ ） [ ] or ［ ］, that is no
// other unit. The units a caption may carry are the pages' own: ％ (or %),
// 円, 年, 月 and 日.
//   税率, 税率（％）, 税率(%), 税率 %, 税率％, 税率［％］, 税率（旧） -> 税率 (in ％)
//   購入価格（円）, 残存期間（年）, 残存期間 年, 計算開始日（和暦）   -> as named
//   税率（円）, 残存期間（日）, 旧税率, 税率2, 購入価格メモ          -> no
bool namesInput(std::string_view cell, std::string_view caption, std::string_view unit);

} // namespace kalmoren
