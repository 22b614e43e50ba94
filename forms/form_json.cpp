/*
 * Turns the window descriptions of form.h and the book words into JSON text for the browser page.
 * Enum values go out by name through the tables below, places go out as four-number arrays, and
 * each control goes out recursively with its children. Optional members are left out when they are
 * empty or at their default, so the page's script must read a missing member as that default.
 * formsAsJson puts the two palettes and the font sizes beside both forms. bookWordsAsJson copies
 * BookWords member by member.
 */
#include "forms/form_json.h"

#include "forms/book_words.h"

#include "forms/form.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace kalmoren::forms {

namespace {

using nlohmann::json;

// The order here need not follow the enum's, because nameOf searches the whole table. A kind left
// out of this table would be written as "".
constexpr std::array kindNames{
    std::pair{Kind::panel, "panel"},           std::pair{Kind::insetBox, "insetBox"},
    std::pair{Kind::outline, "outline"},       std::pair{Kind::etchedLine, "etchedLine"},
    std::pair{Kind::caption, "caption"},       std::pair{Kind::text, "text"},
    std::pair{Kind::field, "field"},           std::pair{Kind::result, "result"},
    std::pair{Kind::button, "button"},         std::pair{Kind::dateList, "dateList"},
    std::pair{Kind::picture, "picture"},       std::pair{Kind::link, "link"},
    std::pair{Kind::choiceList, "choiceList"}, std::pair{Kind::ladder, "ladder"},
};

// This table also lists the palette keys in formsAsJson. Every colour here except none becomes one
// key in each of the two palettes. A colour added to the enum but not here would be missing from
// both palettes and would be written as "".
constexpr std::array colourNames{
    std::pair{Colour::none, "none"},
    std::pair{Colour::form, "form"},
    std::pair{Colour::page, "page"},
    std::pair{Colour::inputPanel, "inputPanel"},
    std::pair{Colour::periodStrip, "periodStrip"},
    std::pair{Colour::resultPanel, "resultPanel"},
    std::pair{Colour::result, "result"},
    std::pair{Colour::runFace, "runFace"},
    std::pair{Colour::greyFace, "greyFace"},
    std::pair{Colour::onBlueOrOlive, "onBlueOrOlive"},
    std::pair{Colour::onPink, "onPink"},
    std::pair{Colour::buttonOutline, "buttonOutline"},
    std::pair{Colour::rowOutline, "rowOutline"},
    std::pair{Colour::windowText, "windowText"},
    std::pair{Colour::white, "white"},
    std::pair{Colour::link, "link"},
    std::pair{Colour::linkHover, "linkHover"},
};

// The browser's copy names a picture in its text, as its drawing files are
// named.
constexpr std::array pictureNames{
    std::pair{Picture::none, ""},
    std::pair{Picture::pageTitle, "pageTitle"},
    std::pair{Picture::icon, "icon"},
    std::pair{Picture::aboutTitle, "aboutTitle"},
};

// This table also sets the keys of "fonts": each font listed gets its size in points there.
constexpr std::array fontNames{
    std::pair{Font::standard, "standard"}, std::pair{Font::caption, "caption"},
    std::pair{Font::entry, "entry"},       std::pair{Font::smallButton, "smallButton"},
    std::pair{Font::link, "link"},
};

// Does a linear search of a small pair table. It returns "" for a value the table lacks, and add
// in asJson(Control) then leaves that member out.
template <typename Names, typename Value> const char* nameOf(const Names& names, Value value)
{
    for (const auto& [named, name] : names)
        if (named == value)
            return name;
    return "";
}

// Written as [x, y, width, height] in twips. For example, the main form's tabPlace becomes [0, 30,
// 8970, 5715].
json asJson(const Place& place)
{
    return json::array({place.x, place.y, place.width, place.height});
}

// Both members are always written, even when they are empty.
json asJson(const Words& words)
{
    return {{"caption", words.caption}, {"unit", words.unit}};
}

// "list" is always written; texts, words and applies are written only when they are given. A row
// that sets only applies therefore gives {"list": "bond", "applies": [true, false, false]}.
json asJson(const PerChoice& perChoice)
{
    json out{{"list", perChoice.list}};
    if (!perChoice.texts.empty())
        out["texts"] = perChoice.texts;
    if (!perChoice.words.empty()) {
        json words = json::array();
        for (const Words& each : perChoice.words)
            words.push_back(asJson(each));
        out["words"] = std::move(words);
    }
    if (!perChoice.applies.empty())
        out["applies"] = perChoice.applies;
    return out;
}

// kind and place are always written. Every other member goes out only when it is set, so a bare
// outline carries just those two.
json asJson(const Control& control)
{
    json out{{"kind", nameOf(kindNames, control.kind)}, {"place", asJson(control.place)}};
    // Only what the control has, so that the page's script reads a missing
    // member as "none".
    const auto add = [&out](const char* key, const std::string& value) {
        if (!value.empty())
            out[key] = value;
    };
    add("name", control.name);
    // A picture's text is the name of its picture from pictureNames, not control.text.
    // Picture::none maps to "", so no text goes out for it.
    add("text",
        control.kind == Kind::picture ? nameOf(pictureNames, control.picture) : control.text);
    add("tooltip", control.tooltip);
    add("role", control.role);
    add("description", control.description);
    add("key", control.key);
    // Colour::none and Font::standard are the defaults and are not written. A missing colour
    // therefore means the toolkit's own, and a missing font means the standard size.
    if (control.colour != Colour::none)
        out["colour"] = nameOf(colourNames, control.colour);
    if (control.font != Font::standard)
        out["font"] = nameOf(fontNames, control.font);
    if (control.maxLength > 0)
        out["maxLength"] = control.maxLength;
    // Words go out only when there is a caption. A unit without a caption is dropped.
    if (!control.words.caption.empty())
        out["words"] = asJson(control.words);
    // A choice list always writes choices and chosen. chosen = 0 picks the first choice, so it
    // must not be dropped the way a zero maxLength or rows is.
    if (control.kind == Kind::choiceList) {
        out["choices"] = control.choices;
        out["chosen"] = control.chosen;
    }
    if (control.rows > 0)
        out["rows"] = control.rows;
    if (!control.perChoice.list.empty())
        out["perChoice"] = asJson(control.perChoice);
    if (!control.empties.empty())
        out["empties"] = control.empties;
    // Recurses into the children in their order. form.h gives that order as the stacking order,
    // later ones above.
    if (!control.children.empty()) {
        json children = json::array();
        for (const Control& child : control.children)
            children.push_back(asJson(child));
        out["children"] = std::move(children);
    }
    return out;
}

json asJson(const std::vector<Control>& controls)
{
    json out = json::array();
    for (const Control& control : controls)
        out.push_back(asJson(control));
    return out;
}

// Unlike a control, a page writes every member, empty arrays included. Its role is written through
// roleName.
json asJson(const Page& page)
{
    return {{"role", roleName(page.role)},          {"tab", page.tab},
            {"container", page.container},          {"purpose", page.purpose},
            {"controls", asJson(page.controls)},    {"tabOrder", page.tabOrder},
            {"emptiedByClear", page.emptiedByClear}};
}

// The client size goes out as a two-number array [width, height].
json asJson(const MainForm& form)
{
    json pages = json::array();
    for (const Page& page : form.pages)
        pages.push_back(asJson(page));
    return {{"name", form.name},
            {"caption", form.caption},
            {"client", {form.clientWidth, form.clientHeight}},
            {"info", asJson(form.info)},
            {"books", asJson(form.books)},
            {"line", asJson(form.line)},
            {"tabControl", form.tabControl},
            {"tabPlace", asJson(form.tabPlace)},
            {"tabRowHeight", form.tabRowHeight},
            {"pagePlace", asJson(form.pagePlace)},
            {"pages", std::move(pages)}};
}

// The background is always written by name, even when it is "none".
json asJson(const AboutForm& form)
{
    return {{"name", form.name},
            {"caption", form.caption},
            {"client", {form.clientWidth, form.clientHeight}},
            {"screen", {form.screenX, form.screenY}},
            {"background", nameOf(colourNames, form.background)},
            {"controls", asJson(form.controls)}};
}

} // namespace

// Builds the whole text on each call from the static forms. Both palettes skip none, which has no
// colour of its own. For example, Colour::page becomes palette["page"] = "#rrggbb" from rgb, and
// moreContrastPalette["page"] is built the same way from moreContrastRgb.
std::string formsAsJson()
{
    json palette = json::object();
    json moreContrastPalette = json::object();
    for (const auto& [colour, name] : colourNames) {
        if (colour != Colour::none) {
            palette[name] = hexText(rgb(colour));
            moreContrastPalette[name] = hexText(moreContrastRgb(colour));
        }
    }
    json fonts = json::object();
    for (const auto& [font, name] : fontNames)
        fonts[name] = points(font);
    return json{{"palette", std::move(palette)},
                {"moreContrastPalette", std::move(moreContrastPalette)},
                {"fonts", std::move(fonts)},
                {"mainForm", asJson(mainForm())},
                {"aboutForm", asJson(aboutForm())}}
        .dump();
}

// Each key is the name of its BookWords member, so the page fills the same %1, %2 patterns the
// desktop uses. dump() writes it without indentation.
std::string bookWordsAsJson()
{
    const BookWords& words = bookWords();
    return json{
        {"title", words.title},
        {"stop", words.stop},
        {"working", words.working},
        {"progress", words.progress},
        {"progressAbout", words.progressAbout},
        {"answered", words.answered},
        {"readAs", words.readAs},
        {"refused", words.refused},
        {"failed", words.failed},
        {"unreadable", words.unreadable},
        {"unwritten", words.unwritten},
        {"otherReason", words.otherReason},
        {"stopped", words.stopped},
        {"saved", words.saved},
        {"nothingSaved", words.nothingSaved},
        {"answerIsBook", words.answerIsBook},
        {"save", words.save},
    }
        .dump();
}

} // namespace kalmoren::forms
