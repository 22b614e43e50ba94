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

Control rowCaption(const Row& row, int x, int y)
{
    return caption({x, y, row.caption.width, labelHeight}, row.caption.text, row.colour,
                   row.tooltip);
}

Control rowCaption(const Row& row)
{
    return rowCaption(row, row.columns.caption, row.y + labelDrop);
}

Control rowUnit(const Row& row)
{
    return caption({row.columns.unit, row.y + labelDrop, row.unit.width, labelHeight},
                   row.unit.text, row.colour, row.tooltip);
}

Control field(const Row& row, std::string name, std::string role, int maxLength,
              std::string tooltip)
{
    return {.kind = Kind::field,
            .name = std::move(name),
            .place = {row.columns.box, row.y, boxWidth, boxHeight},
            .tooltip = std::move(tooltip),
            .font = Font::entry,
            .maxLength = maxLength,
            .role = std::move(role),
            .words = {row.caption.text, row.unit.text}};
}

Control result(const Row& row, std::string name, std::string role)
{
    return {.kind = Kind::result,
            .name = std::move(name),
            .place = {row.columns.box, row.y, boxWidth, boxHeight},
            .tooltip = row.tooltip,
            .colour = Colour::result,
            .font = Font::entry,
            .role = std::move(role),
            .words = {row.caption.text, row.unit.text}};
}

std::vector<Control> fieldRow(const Row& row, std::string name, std::string role, int maxLength,
                              std::string tooltip)
{
    return {rowCaption(row), rowUnit(row),
            field(row, std::move(name), std::move(role), maxLength, std::move(tooltip))};
}

std::vector<Control> resultRow(const Row& row, std::string name, std::string role)
{
    return {rowCaption(row), rowUnit(row), result(row, std::move(name), std::move(role))};
}

void append(std::vector<Control>& to, std::initializer_list<std::vector<Control>> pieces)
{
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
    return {.kind = Kind::button,
            .name = std::move(name),
            .place = {x, y, 735, 375},
            .text = std::move(text),
            .tooltip = std::move(tooltip),
            .font = Font::smallButton,
            .role = std::move(role)};
}

} // namespace kalmoren::forms::rows
