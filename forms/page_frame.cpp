/*
 * Builds the frame that a page description starts from: its role, tab, container and purpose. Its
 * controls are the red outline and the three buttons 終了, 消去 and 実行. The title picture is added
 * when the frame asks for it. Each page then appends its own controls after these.
 */
#include "forms/pages.h"
#include "forms/rows.h"
#include "release/release_info.h"

namespace kalmoren::forms {

Page framedPage(const Frame& frame)
{
    const ColumnNames& names = frame.names;
    // The column of three, each button a row of it.
    const auto button = [](const char* name, int y, const char* text, const char* tooltip,
                           Colour face, const char* role) {
        // All three buttons share x 6910 and size 1215 × 375, and their tops step by 600. The
        // outline from 6645, 2760 (1695 × 2055) ends at 8340, 4815, leaving 265/215 twips
        // left/right of the buttons and 240 above 3000 and below 4575.
        return Control{.kind = Kind::button,
                       .name = name,
                       .place = {6910, y, 1215, 375},
                       .text = text,
                       .tooltip = tooltip,
                       .colour = face,
                       .font = Font::caption,
                       .role = role};
    };
    Page page{
        .role = frame.role,
        .tab = frame.tab,
        .container = names.container,
        .purpose = frame.purpose,
        .controls =
            {
                rows::outline({6645, 2760, 1695, 2055}, Colour::buttonOutline),
                button(names.exit, 3000, "終了", "ソフトを終了します。", Colour::none, "exit"),
                button(names.clear, 3600, "消去", "全てのデータを消去します。", frame.clearFace,
                       "clear"),
                button(names.run, 4200, "実行", "計算を実行します。", Colour::runFace, "run"),
            },
    };
    // The picture is appended after the column. A page that turns it off, such as the
    // price-for-yield page, can use that corner at 6600, 240 for its own panels.
    if (frame.titlePicture)
        page.controls.push_back({.kind = Kind::picture,
                                 .place = {6600, 240, 1815, 855},
                                 .picture = Picture::pageTitle,
                                 .colour = Colour::page,
                                 .description = release::name});
    return page;
}

} // namespace kalmoren::forms
