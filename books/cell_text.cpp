#include "books/cell_text.h"

#include "page_rules/field_input.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kalmoren {

namespace {

constexpr std::array<std::string_view, 6> unitSigns{"％", "%", "円", "年", "月", "日"};

// A spreadsheet's header more often has the ASCII percent sign than the
// page's full-width one.
bool isTheUnit(std::string_view text, std::string_view unit)
{
    return !unit.empty() && (text == unit || (unit == "％" && text == "%"));
}

// The text inside round or square brackets that enclose the whole of
// `text`, each bracket of either width: "（％）", "(%)", "[円]", "［年］",
// "(旧）".
std::optional<std::string_view> bracketed(std::string_view text)
{
    struct Shape {
        std::array<std::string_view, 2> opening, closing;
    };
    constexpr std::array<Shape, 2> shapes{{{{"(", "（"}, {")", "）"}}, {{"[", "［"}, {"]", "］"}}}};
    for (const auto& shape : shapes)
        for (const auto opening : shape.opening)
            for (const auto closing : shape.closing)
                if (text.size() >= opening.size() + closing.size() && text.starts_with(opening) &&
                    text.ends_with(closing))
                    return text.substr(opening.size(),
                                       text.size() - opening.size() - closing.size());
    return std::nullopt;
}

} // namespace

bool namesInput(std::string_view cell, std::string_view caption, std::string_view unit)
{
    cell = trimmed(cell);
    if (!cell.starts_with(caption))
        return false;
    const std::string_view after = trimmed(cell.substr(caption.size()));
    if (after.empty() || isTheUnit(after, unit))
        return true;
    const auto note = bracketed(after);
    if (!note)
        return false;
    const std::string_view inside = trimmed(*note);
    const bool otherUnit =
        std::find(unitSigns.begin(), unitSigns.end(), inside) != unitSigns.end() &&
        !isTheUnit(inside, unit);
    return !otherUnit;
}

} // namespace kalmoren
