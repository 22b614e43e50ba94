#pragma once

#include "forms/form.h"

#include <QColor>

// The drawing's colours and type sizes, as the window's description gives them.
namespace kalmoren::ui {

inline QColor colourOf(forms::Colour colour)
{
    const forms::Rgb value = forms::rgb(colour);
    return {value.red, value.green, value.blue};
}

namespace colours {
inline const QColor form = colourOf(forms::Colour::form);
inline const QColor page = colourOf(forms::Colour::page);
inline const QColor result = colourOf(forms::Colour::result);
inline const QColor link = colourOf(forms::Colour::link);
inline const QColor linkHover = colourOf(forms::Colour::linkHover);
} // namespace colours

namespace points {
inline const double caption = forms::points(forms::Font::caption);
inline const double entry = forms::points(forms::Font::entry);
inline const double link = forms::points(forms::Font::link);
} // namespace points

} // namespace kalmoren::ui
