#include "forms/form.h"

#include <string_view>

namespace kalmoren::forms {

Rgb rgb(Colour colour)
{
    switch (colour) {
    case Colour::form:
    case Colour::greyFace:
        return {0xC0, 0xC0, 0xC0};
    case Colour::page:
        return {0x00, 0x00, 0x80};
    case Colour::inputPanel:
        return {0x80, 0x80, 0xFF};
    case Colour::periodStrip:
        return {0xFF, 0x80, 0x80};
    case Colour::resultPanel:
        return {0x80, 0x80, 0x00};
    case Colour::result:
    case Colour::runFace:
        return {0xFF, 0xFF, 0xC0};
    case Colour::onBlueOrOlive:
    case Colour::buttonOutline:
    case Colour::linkHover:
        return {0xFF, 0x00, 0x00};
    case Colour::rowOutline:
        return {0xFF, 0xFF, 0x00};
    case Colour::white:
        return {0xFF, 0xFF, 0xFF};
    case Colour::link:
        return {0x00, 0x00, 0xFF};
    case Colour::none:
    case Colour::onPink:
    case Colour::windowText:
        break;
    }
    return {0x00, 0x00, 0x00};
}

Rgb moreContrastRgb(Colour colour)
{
    // Red on the drawing's light blue or olive reads at 1.2:1 or less. Maroon on
    // a paler blue or olive reads at 6.3:1 at least (pink stays, black on it
    // reads at 8.6:1), past the 4.5:1 WCAG's level AA asks of text of the
    // captions' size; so does the link under the pointer on white.
    switch (colour) {
    case Colour::inputPanel:
        return {0xC0, 0xC0, 0xFF};
    case Colour::resultPanel:
        return {0xD0, 0xD0, 0x70};
    case Colour::onBlueOrOlive:
    case Colour::linkHover:
        return {0x80, 0x00, 0x00};
    default:
        return rgb(colour);
    }
}

std::string hexText(Rgb colour)
{
    constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) {
        text += digits[part >> 4];
        text += digits[part & 0xF];
    }
    return text;
}

double points(Font font)
{
    switch (font) {
    case Font::caption:
        return 12;
    case Font::entry:
        return 14.25;
    case Font::smallButton:
    case Font::link:
        return 9.75;
    case Font::standard:
        break;
    }
    return 9;
}

namespace {

const Control* findBy(const std::vector<Control>& controls, std::string Control::*key,
                      std::string_view value)
{
    for (const Control& control : controls) {
        if (control.*key == value)
            return &control;
        if (const Control* inside = findBy(control.children, key, value))
            return inside;
    }
    return nullptr;
}

} // namespace

const Control* findControl(const std::vector<Control>& controls, std::string_view name)
{
    return findBy(controls, &Control::name, name);
}

const Control* findRole(const std::vector<Control>& controls, std::string_view role)
{
    return findBy(controls, &Control::role, role);
}

} // namespace kalmoren::forms
