#pragma once

#include <QColor>

// The colours and type sizes the pages share.
namespace kalmoren::ui {

namespace colours {
inline const QColor form{0xC0, 0xC0, 0xC0};          // window, tab control
inline const QColor page{0x00, 0x00, 0x80};          // navy behind every page
inline const QColor inputPanel{0x80, 0x80, 0xFF};    // light blue
inline const QColor periodStrip{0xFF, 0x80, 0x80};   // pink, behind period fields and day counts
inline const QColor resultPanel{0x80, 0x80, 0x00};   // olive
inline const QColor result{0xFF, 0xFF, 0xC0};        // light yellow result labels
inline const QColor runFace{0xFF, 0xFF, 0xC0};       // the "実行" buttons
inline const QColor greyFace{0xC0, 0xC0, 0xC0};      // "消去" of the remaining-period page
inline const QColor onBlueOrOlive{0xFF, 0x00, 0x00}; // captions and units: red ...
inline const QColor onPink{0x00, 0x00, 0x00};        // ... or black on pink
inline const QColor buttonOutline{0xFF, 0x00, 0x00}; // around the three-button column
inline const QColor rowOutline{0xFF, 0xFF, 0x00};    // around the tax rows
inline const QColor link{0x00, 0x00, 0xFF};          // the About box's link ...
inline const QColor linkHover{0xFF, 0x00, 0x00};     // ... while the pointer is over it
} // namespace colours

// Type sizes in points.
namespace points {
inline constexpr double caption = 12;       // captions, units, tab captions, the button column
inline constexpr double entry = 14.25;      // entry fields, result labels, date lists
inline constexpr double smallButton = 9.75; // "取込", "消去", "本日" beside a field
inline constexpr double link = 9.75;        // the About box's link
} // namespace points

} // namespace kalmoren::ui
