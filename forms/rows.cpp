/*
 * Turns a page's field descriptions into Row values and Rows into controls. rowOf copies a field's
 * caption, unit and name into a Row, and the builders place each part from the Row's columns and
 * y. fieldRow and resultRow return the parts in caption, unit, box order, and append and joined
 * concatenate such pieces in drawing order.
 */
#include "forms/rows.h"

#include <utility>

namespace kalmoren::forms::rows {

Control caption(Place place, std::string text, Colour colour, std::string tooltip)
{
    return {.kind = Kind::caption,
            .place = place,
            .text = std::move(text),
            .tooltip = std::move(tooltip),
            .colour = colour,
            .font = Font::caption};
}

// Takes x and y as given, without labelDrop, for a caption that stands apart from its row.
Control rowCaption(const Row& row, int x, int y)
{
    return caption({x, y, row.caption.width, labelHeight}, row.caption.text, row.colour,
                   row.tooltip);
}

Control rowCaption(const Row& row)
{
    // With labelDrop 120 and labelHeight 255, the caption of a row at 1800 spans 1920 to 2175,
    // ending where the 375-high box does.
    return rowCaption(row, row.columns.caption, row.y + labelDrop);
}

Control rowUnit(const Row& row)
{
    return caption({row.columns.unit, row.y + labelDrop, row.unit.width, labelHeight},
                   row.unit.text, row.colour, row.tooltip);
}

namespace {

// Serves both field kinds, each of which gives a caption, unit and name; the name becomes the
// Row's role.
template <typename Field>
Row rowOfField(const Field& field, Columns columns, int y, Widths widths, Colour colour,
               std::string tooltip, int maxLength)
{
    return {columns,
            y,
            {std::string(field.caption), widths.caption},
            {std::string(field.unit), widths.unit},
            colour,
            std::move(tooltip),
            std::string(field.name),
            maxLength};
}

} // namespace

Row rowOf(const InputField& input, Columns columns, int y, Widths widths, Colour colour,
          std::string tooltip)
{
    return rowOfField(input, columns, y, widths, colour, std::move(tooltip),
                      static_cast<int>(input.maxLength));
}

Row rowOf(const ResultField& result, Columns columns, int y, Widths widths, Colour colour,
          std::string tooltip)
{
    // A result's Row always has maxLength 0; only the input overload passes a length.
    return rowOfField(result, columns, y, widths, colour, std::move(tooltip), 0);
}

Control field(const Row& row, std::string name, std::string tooltip)
{
    // A field takes its own tooltip, while its row's caption and unit keep the row's tooltip.
    return {.kind = Kind::field,
            .name = std::move(name),
            .place = {row.columns.box, row.y, boxWidth, boxHeight},
            .tooltip = std::move(tooltip),
            .font = Font::entry,
            .maxLength = row.maxLength,
            .role = row.role,
            .words = {row.caption.text, row.unit.text}};
}

Control result(const Row& row, std::string name)
{
    // Unlike a field, a result shows the row's tooltip, copied because the row is const, and is
    // coloured Colour::result.
    return {.kind = Kind::result,
            .name = std::move(name),
            .place = {row.columns.box, row.y, boxWidth, boxHeight},
            .tooltip = row.tooltip,
            .colour = Colour::result,
            .font = Font::entry,
            .role = row.role,
            .words = {row.caption.text, row.unit.text}};
}

std::vector<Control> fieldRow(const Row& row, std::string name, std::string tooltip)
{
    return {rowCaption(row), rowUnit(row), field(row, std::move(name), std::move(tooltip))};
}

std::vector<Control> resultRow(const Row& row, std::string name)
{
    return {rowCaption(row), rowUnit(row), result(row, std::move(name))};
}

void append(std::vector<Control>& to, std::initializer_list<std::vector<Control>> pieces)
{
    // Each piece is copied whole, in the order given; an empty piece adds nothing.
    for (const std::vector<Control>& piece : pieces)
        to.insert(to.end(), piece.begin(), piece.end());
}

std::vector<Control> joined(std::initializer_list<std::vector<Control>> pieces)
{
    std::vector<Control> controls;
    append(controls, pieces);
    return controls;
}

Control panel(Place place, Colour colour, std::string tooltip)
{
    return {.kind = Kind::panel, .place = place, .tooltip = std::move(tooltip), .colour = colour};
}

Control outline(Place place, Colour colour)
{
    return {.kind = Kind::outline, .place = place, .colour = colour};
}

Control smallButton(std::string name, int x, int y, std::string text, std::string tooltip,
                    std::string role)
{
    // All small buttons share one size, 735 by 375, as high as a row's box.
    return {.kind = Kind::button,
            .name = std::move(name),
            .place = {x, y, 735, 375},
            .text = std::move(text),
            .tooltip = std::move(tooltip),
            .font = Font::smallButton,
            .role = std::move(role)};
}

} // namespace kalmoren::forms::rows
