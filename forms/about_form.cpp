/*
 * Describes the About window once and hands out that one description. A grey inset panel as wide
 * as the client area holds the icon, the title lettering, the version and credit texts, an etched
 * line, a frame with the home-page link and the OK button. Everything stands on a white
 * background. The panel is 1815 twips high, against a client area of 1800.
 */
#include "forms/form.h"
#include "release/release_info.h"

#include <string>

namespace kalmoren::forms {

namespace {

AboutForm describeAboutForm()
{
    // Builds a plain text control at a place, taking the line by value so that it is moved, not
    // copied, into the control.
    const auto text = [](Place place, std::string line) {
        return Control{.kind = Kind::text, .place = place, .text = std::move(line)};
    };
    // The link must be complete here, because Frame1 copies it into its children when the frame is
    // made below.
    Control link{.kind = Kind::link,
                 .name = "Label1",
                 .place = {480, 120, 2895, 255},
                 .text = release::homePage,
                 .colour = Colour::link,
                 .font = Font::link,
                 .role = "homePage",
                 .description = "ホームページをブラウザで開きます。"};
    Control frame{.kind = Kind::panel,
                  .name = "Frame1",
                  .place = {840, 1200, 3615, 495},
                  .colour = Colour::form,
                  .children = {link}};
    // The grey panel reaches 15 twips below the client area.
    Control panel{.kind = Kind::insetBox, .place = {0, 0, 6015, 1815}, .colour = Colour::form};
    panel.children = {
        {.kind = Kind::picture,
         .place = {240, 120, 495, 495},
         .picture = Picture::icon,
         .colour = Colour::form},
        // A screen reader reads the lettering; the icon only decorates.
        {.kind = Kind::picture,
         .place = {1080, 120, 3495, 495},
         .picture = Picture::aboutTitle,
         .colour = Colour::white,
         .description = release::name},
        text({4800, 360, 735, 255}, std::string("Ver ") + release::version),
        text({1320, 720, 3255, 255}, release::credit),
        {.kind = Kind::etchedLine, .place = {120, 1080, 5760, 30}},
        frame,
        {.kind = Kind::button,
         .name = "Command1",
         .place = {4680, 1280, 1095, 375},
         .text = "OK",
         .role = "ok"},
    };
    return {
        .name = "Form2",
        .caption = "バージョン情報",
        .clientWidth = 6015,
        .clientHeight = 1800,
        .screenX = 4725,
        .screenY = 3555,
        .background = Colour::white,
        .controls = {panel},
    };
}

} // namespace

const AboutForm& aboutForm()
{
    // A function-local static is built on the first call, and C++ makes that first call
    // thread-safe. Every later call returns a reference to the same object.
    static const AboutForm form = describeAboutForm();
    return form;
}

} // namespace kalmoren::forms
