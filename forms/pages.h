#pragma once

#include "forms/form.h"

// The pages of the main window, one description each.
namespace kalmoren::forms {

Page couponPage();
Page shortDiscountPage();
Page longDiscountPage();
Page remainingPeriodPage();
Page priceForYieldPage();

// The names of a page's container and of its button column.
struct ColumnNames {
    const char* container;
    const char* exit;  // "終了"
    const char* clear; // "消去"
    const char* run;   // "実行"
};

// What sets one page's frame apart from another's.
struct Frame {
    PageRole role;
    const char* tab;
    ColumnNames names;
    const char* purpose;
    bool titlePicture = true;
    Colour clearFace = Colour::none; // "消去"'s own face, where it has one
};

// What every page has: the "終了", "消去" and "実行" column in its red outline
// and, unless the frame says otherwise, the title picture.
Page framedPage(const Frame& frame);

} // namespace kalmoren::forms
