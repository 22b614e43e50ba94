#pragma once
// Where the window shows which colour: places on each page and in the About
// box, in twips, with the colour each must show. The desktop's colour test
// reads them from its pictures at every scale; the geometry dump hands them,
// in pixels, to the browser test, which reads the page's pictures there.
#include "ui/controls/twips.h"

#include <QColor>

#include <iterator>

namespace kalmoren::ui_test {

using kalmoren::ui::TwipsRect;

inline const QColor grey{0xC0, 0xC0, 0xC0};
inline const QColor navy{0x00, 0x00, 0x80};
inline const QColor lightBlue{0x80, 0x80, 0xFF};
inline const QColor pink{0xFF, 0x80, 0x80};
inline const QColor olive{0x80, 0x80, 0x00};
inline const QColor lightYellow{0xFF, 0xFF, 0xC0};
inline const QColor red{0xFF, 0x00, 0x00};
inline const QColor yellow{0xFF, 0xFF, 0x00};
inline const QColor black{0x00, 0x00, 0x00};
inline const QColor blue{0x00, 0x00, 0xFF};

// The pages in tab order, by their containers; the About box after them.
inline const char* const containers[] = {"Picture4", "Picture5", "Picture7", "Picture1",
                                         "Picture10"};
inline constexpr int pageCount = int(std::size(containers));
inline constexpr int aboutBox = pageCount;

// A place on a page (or in the About box), in twips from the inside corner of
// its sunken border. Negative places lie outside the page, on the tab control.
struct Area {
    int page;
    const char* what;
    TwipsRect place;
};

// Filled areas: the point in the middle of the place shows the colour.
struct Fill {
    Area area;
    QColor colour;
};
inline const Fill fills[] = {
    // The tab control, left of and above every page.
    {{0, "tab control left of the page", {-120, 2400, 60, 60}}, grey},
    {{0, "tab control above the page", {4000, -120, 60, 60}}, grey},
    {{3, "tab control left of the page", {-120, 2400, 60, 60}}, grey},
    {{3, "tab control above the page", {4000, -120, 60, 60}}, grey},
    // What every page has: the navy background and the run button.
    {{0, "background", {6300, 1500, 240, 600}}, navy},
    {{1, "background", {6300, 1500, 240, 600}}, navy},
    {{2, "background", {6300, 1500, 240, 600}}, navy},
    {{3, "background", {6300, 1500, 240, 600}}, navy},
    {{0, "実行 face", {6950, 4260, 90, 255}}, lightYellow},
    {{1, "実行 face", {6950, 4260, 90, 255}}, lightYellow},
    {{2, "実行 face", {6950, 4260, 90, 255}}, lightYellow},
    {{3, "実行 face", {6950, 4260, 90, 255}}, lightYellow},
    {{3, "消去 face", {6950, 3660, 90, 255}}, grey},
    // 利付債
    {{0, "input panel", {180, 360, 240, 600}}, lightBlue},
    {{0, "period strip", {390, 2100, 60, 480}}, pink},
    {{0, "result panel", {180, 3720, 120, 600}}, lightBlue},
    {{0, "olive panel", {390, 3780, 60, 600}}, olive},
    {{0, "tiyokuri", {1860, 3900, 300, 255}}, lightYellow},
    {{0, "rimawari", {1860, 4500, 300, 255}}, lightYellow},
    // 一年以内割引債
    {{1, "input panel", {180, 1200, 240, 600}}, lightBlue},
    {{1, "inset box", {1860, 300, 240, 120}}, lightBlue},
    {{1, "zeibikigo1", {2940, 1740, 300, 255}}, lightYellow},
    {{1, "day strip", {390, 3300, 60, 480}}, pink},
    {{1, "result panel", {180, 4260, 120, 600}}, lightBlue},
    {{1, "olive panel", {390, 4380, 60, 480}}, olive},
    {{1, "rimawari1", {1860, 4500, 300, 255}}, lightYellow},
    // 一年超割引債
    {{2, "input panel", {180, 1200, 240, 600}}, lightBlue},
    {{2, "inset box", {1860, 300, 240, 120}}, lightBlue},
    {{2, "zeibikigo2", {2940, 1740, 300, 255}}, lightYellow},
    {{2, "period strip", {390, 3300, 60, 480}}, pink},
    {{2, "olive panel", {390, 4380, 60, 480}}, olive},
    {{2, "rimawari2", {1860, 4500, 300, 255}}, lightYellow},
    // 残存期間
    {{3, "start strip", {180, 180, 240, 480}}, lightBlue},
    {{3, "end strip", {180, 900, 240, 480}}, lightBlue},
    {{3, "result panel", {180, 2400, 120, 600}}, lightBlue},
    {{3, "day-count strip", {390, 1740, 60, 480}}, pink},
    {{3, "period strip", {390, 4380, 60, 480}}, pink},
    {{3, "inset box", {1860, 2940, 900, 180}}, lightBlue},
    {{3, "nisuu", {1860, 1860, 300, 255}}, lightYellow},
    {{3, "zanzon", {3180, 3660, 300, 255}}, lightYellow},
    {{3, "zanzonkikanText", {1860, 4500, 300, 255}}, lightYellow},
    // 価格逆算
    {{4, "background", {4380, 3000, 60, 600}}, navy},
    {{4, "実行 face", {6950, 4260, 90, 255}}, lightYellow},
    {{4, "input panel", {180, 1200, 60, 600}}, lightBlue},
    {{4, "target panel", {180, 3600, 60, 600}}, lightBlue},
    {{4, "result panel", {4470, 900, 60, 600}}, lightBlue},
    {{4, "olive panel", {4590, 900, 60, 600}}, olive},
    {{4, "kaikakaku", {5820, 420, 300, 255}}, lightYellow},
    {{4, "ladder", {4560, 2700, 300, 120}}, lightYellow},
    // The About box, on its grey panel.
    {{aboutBox, "panel", {120, 780, 900, 240}}, grey},
    {{aboutBox, "link frame", {900, 1260, 300, 240}}, grey},
};

// Texts and pictures: some pixel in the place shows the colour, where the
// lettering covers it whole.
struct Lettering {
    Area area;
    QColor colour;
};
inline const Lettering letterings[] = {
    {{0, "title image", {6600, 240, 1815, 855}}, yellow},
    {{1, "title image", {6600, 240, 1815, 855}}, yellow},
    {{2, "title image", {6600, 240, 1815, 855}}, yellow},
    {{0, "クーポン on light blue", {480, 360, 855, 255}}, red},
    {{0, "円 on light blue", {3960, 960, 375, 255}}, red},
    {{0, "残存期間 on pink", {480, 2280, 975, 255}}, black},
    {{0, "直利 on olive", {480, 3960, 975, 255}}, red},
    {{1, "購入価格 on light blue", {480, 600, 975, 255}}, red},
    {{1, "税率 in the inset box", {2040, 1200, 615, 255}}, red},
    {{1, "日数 on pink", {480, 3480, 975, 255}}, black},
    {{1, "利回り on olive", {480, 4560, 975, 255}}, red},
    {{2, "残存期間 on pink", {480, 3480, 975, 255}}, black},
    {{3, "計算開始日 on light blue", {480, 360, 1215, 255}}, red},
    {{3, "日数 on pink", {480, 1920, 735, 255}}, black},
    {{3, "年数 on light blue", {480, 2520, 855, 255}}, red},
    {{3, "年に変換 in the inset box", {2040, 3720, 975, 255}}, red},
    {{4, "債券 on light blue", {240, 360, 495, 255}}, red},
    {{4, "購入価格 on olive", {4680, 480, 975, 255}}, red},
    {{aboutBox, "title picture", {1080, 120, 3495, 495}}, olive},
    {{aboutBox, "link", {1320, 1320, 2895, 255}}, blue},
};

// Rectangle outlines, one pixel wide: drawn on each of the sides named.
enum Sides { allSides, topAndLeft };
struct Outline {
    Area area;
    QColor colour; // none: the palette's window text
    Sides sides = allSides;
};
inline const Outline outlines[] = {
    {{0, "button column", {6645, 2760, 1695, 2055}}, red},
    {{1, "button column", {6645, 2760, 1695, 2055}}, red},
    {{2, "button column", {6645, 2760, 1695, 2055}}, red},
    {{3, "button column", {6645, 2760, 1695, 2055}}, red},
    {{4, "button column", {6645, 2760, 1695, 2055}}, red},
    {{0, "tax row", {360, 2760, 5655, 615}}, yellow},
    // In the inset box, 30 twips further in for the box's border.
    {{1, "tax and after-tax rows", {1950, 990, 3930, 1215}}, yellow},
    {{2, "tax and after-tax rows", {1950, 990, 3930, 1215}}, yellow},
    {{3, "year fraction row", {1920, 3480, 3855, 615}}, yellow},
    // Only the parts in the margin show, above and left of the input panel.
    {{1, "corner", {0, 0, 3615, 615}}, QColor(), topAndLeft},
    {{2, "corner", {0, 0, 1335, 375}}, QColor(), topAndLeft},
};

// The pages by their tabs' captions, then the About box, as failures name them.
inline const char* const placeNames[] = {"利付債",   "一年以内割引債", "一年超割引債",
                                         "残存期間", "価格逆算",       "About box"};

} // namespace kalmoren::ui_test
