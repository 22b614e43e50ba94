#pragma once

#include "forms/form.h"

#include <initializer_list>
#include <string>
#include <vector>

// How the pages' rows are put together: a caption, a field or result, a unit,
// side by side. Only the descriptions of the pages use these.
namespace kalmoren::forms::rows {

// Where a row's parts stand, from the left edge of what holds them.
struct Columns {
    int caption;
    int box;
    int unit;
};

// The columns of most rows on every page.
inline constexpr Columns pageColumns{480, 1800, 3960};

// Fields and result labels share one size.
inline constexpr int boxWidth = 2055;
inline constexpr int boxHeight = 375;

// The light blue panels behind a page's rows, from `y` down `height`.
inline constexpr Place inputPanel(int y, int height)
{
    return {120, y, 6135, height};
}

// A strip or outline around one row inside an input panel, 240 in from its
// sides.
inline constexpr Place rowStrip(int y, int height = 615)
{
    return {360, y, 5655, height};
}

// A caption or unit stands this far below the top of its row's field or
// result, and is this high.
inline constexpr int labelDrop = 120;
inline constexpr int labelHeight = 255;

// A caption or unit and the width of its label.
struct Label {
    std::string text;
    int width;
};

// How wide a row's caption and unit stand; their words are the page's own.
struct Widths {
    int caption;
    int unit;
};

// The width of a money or rate unit ("円", "％") and of a count's ("年", "日").
inline constexpr int moneyUnit = 375;
inline constexpr int countUnit = 255;

// One row: its field's or result's top at `y`; caption and unit share the
// row's colour and tooltip.
struct Row {
    Columns columns;
    int y;
    Label caption;
    Label unit;
    Colour colour;
    std::string tooltip;
    std::string role{}; // the field's or result's name in the page's rules
    int maxLength = 0;  // how many characters a field takes
};

// The row of one of the page's inputs or results, in the page's words.
Row rowOf(const InputField& input, Columns columns, int y, Widths widths, Colour colour,
          std::string tooltip);
Row rowOf(const ResultField& result, Columns columns, int y, Widths widths, Colour colour,
          std::string tooltip);

// A caption or unit label.
Control caption(Place place, std::string text, Colour colour, std::string tooltip);

// The row's caption, at its column or, where it stands apart, at `captionPlace`.
Control rowCaption(const Row& row);
Control rowCaption(const Row& row, int x, int y);
Control rowUnit(const Row& row);

// The entry field of a row, named for screen readers by the row's words.
Control field(const Row& row, std::string name, std::string tooltip);

// The result label of a row; it shows the row's tooltip.
Control result(const Row& row, std::string name);

// Caption, unit and field; caption, unit and result.
std::vector<Control> fieldRow(const Row& row, std::string name, std::string tooltip);
std::vector<Control> resultRow(const Row& row, std::string name);

// The pieces, each a control or a row of them, in the order they are drawn;
// alone or after what `to` holds.
std::vector<Control> joined(std::initializer_list<std::vector<Control>> pieces);
void append(std::vector<Control>& to, std::initializer_list<std::vector<Control>> pieces);

Control panel(Place place, Colour colour, std::string tooltip = {});
Control outline(Place place, Colour colour);

// A small button beside a field or list: "取込", "消去", "本日".
Control smallButton(std::string name, int x, int y, std::string text, std::string tooltip,
                    std::string role);

} // namespace kalmoren::forms::rows
