#include "forms/form.h"
#include "forms/pages.h"
#include "release/release_info.h"

#include <stdexcept>

namespace kalmoren::forms {

namespace {

MainForm describeMainForm()
{
    return {
        .name = "Form1",
        .caption = release::name,
        .clientWidth = 8955,
        .clientHeight = 5730,
        .info = {.kind = Kind::button, .name = "info", .text = "バージョン情報", .role = "about"},
        // Ctrl+O: "open a file" in every program a Japanese office desktop
        // runs, the spreadsheet program first of all, and taken by no key of
        // the pages.
        .books = {.kind = Kind::button,
                  .name = "books",
                  .text = "表計算ファイルを計算…",
                  .role = "books",
                  .key = "Ctrl+O"},
        // The line and the tab control reach 15 twips past the client area's
        // right edge, the tab control past its bottom edge too.
        .line = {.kind = Kind::etchedLine, .place = {0, 0, 8970, 30}},
        .tabControl = "SSTab1",
        .tabPlace = {0, 30, 8970, 5715},
        .tabRowHeight = 295, // 520 HIMETRIC
        .pagePlace = {120, 390, 8745, 5220},
        .pages = {couponPage(), shortDiscountPage(), longDiscountPage(), remainingPeriodPage(),
                  priceForYieldPage()},
    };
}

} // namespace

const MainForm& mainForm()
{
    static const MainForm form = describeMainForm();
    return form;
}

const Page& pageWith(PageRole role)
{
    for (const Page& page : mainForm().pages)
        if (page.role == role)
            return page;
    throw std::out_of_range(roleName(role));
}

} // namespace kalmoren::forms
