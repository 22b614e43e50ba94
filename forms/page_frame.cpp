#include "forms/pages.h"
#include "forms/rows.h"
#include "release/release_info.h"

namespace kalmoren::forms {

Page framedPage(const char* tab, ColumnNames names, const char* purpose, bool titlePicture,
                Colour clearFace)
{
    Page page{.tab = tab, .container = names.container, .purpose = purpose};
    auto& controls = page.controls;
    controls.push_back(rows::outline({6645, 2760, 1695, 2055}, Colour::buttonOutline));
    const auto button = [&controls](const char* name, int y, const char* text, const char* tooltip,
                                    Colour face, const char* role) {
        controls.push_back({.kind = Kind::button,
                            .name = name,
                            .place = {6910, y, 1215, 375},
                            .text = text,
                            .tooltip = tooltip,
                            .colour = face,
                            .font = Font::caption,
                            .role = role});
    };
    button(names.exit, 3000, "終了", "ソフトを終了します。", Colour::none, "exit");
    button(names.clear, 3600, "消去", "全てのデータを消去します。", clearFace, "clear");
    button(names.run, 4200, "実行", "計算を実行します。", Colour::runFace, "run");
    if (titlePicture)
        controls.push_back({.kind = Kind::picture,
                            .place = {6600, 240, 1815, 855},
                            .text = "pageTitle",
                            .colour = Colour::page,
                            .description = release::name});
    return page;
}

} // namespace kalmoren::forms
