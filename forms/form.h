#pragma once

#include "page_rules/page_fields.h"

#include <cstdint>
#include <string>
#include <vector>

// The window as data: every control of the main window's pages and of
// the About box with its place, texts, look and part in the page, written once
// and drawn by each front end (the desktop's widgets, the browser's elements).
// A front end decides only how a kind of control is drawn and how its events
// reach the page rules.
namespace kalmoren::forms {

// A place in twips (1/1440 inch), from the inside corner of the parent.
struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Place&, const Place&) = default;
};

enum class Kind {
    panel,      // a borderless coloured surface; may hold controls
    insetBox,   // a box with a sunken border; its controls stand inside the border
    outline,    // a rectangle outline one pixel wide that takes no input
    etchedLine, // a shadow line over a highlight line, across the place's width
    caption,    // a caption or unit beside a field, result or list
    text,       // a line of text in the window's own font
    field,      // an entry field that takes digits and points
    result,     // a read-only result label whose text can be copied
    button,
    dateList, // a drop-down list of the entries of one part of an era date
    // A drop-down list of the choices its description gives (`choices`), the
    // one at `chosen` chosen at start; no typing, and "消去" leaves it as it is.
    choiceList,
    // A price ladder: `rows` rows, highest price first, each a price and the
    // yield shown at it, the answer's row marked by a sign and bold type (not
    // by colour alone); empty until a run. Read-only, no Tab stop.
    ladder,
    picture, // one of the program's pictures, named by its text
    link,    // the address of the home page, opened when clicked
};

// The drawing's colours, by what they colour.
enum class Colour {
    none,          // the toolkit's own
    form,          // grey window and tab control
    page,          // navy behind every page
    inputPanel,    // light blue
    periodStrip,   // pink, behind period fields and day counts
    resultPanel,   // olive
    result,        // light yellow result labels
    runFace,       // the "実行" buttons
    greyFace,      // "消去" of the remaining-period page
    onBlueOrOlive, // captions and units: red ...
    onPink,        // ... or black on pink
    buttonOutline, // around the three-button column
    rowOutline,    // around the tax rows
    windowText,    // the corner outline of the discount pages
    white,         // the date lists, the About box
    link,          // the About box's link ...
    linkHover,     // ... while the pointer is over it
};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The value of a colour; `none` has none and gives black.
Rgb rgb(Colour colour);

// The value of a colour where the user asks for more contrast: the captions'
// red on lighter panels, dark enough to be read.
Rgb moreContrastRgb(Colour colour);

// "#rrggbb", as style sheets write it.
std::string hexText(Rgb colour);

// Type sizes, by what they set.
enum class Font {
    standard,    // the window's own size: the About box's texts, "OK"
    caption,     // captions, units, tab captions, the button column
    entry,       // entry fields, result labels, date lists
    smallButton, // "取込", "消去", "本日" beside a field
    link,        // the About box's link
};

// Size in points.
double points(Font font);

// The program's pictures a page or the About box shows.
enum class Picture {
    none,
    pageTitle,  // the program's name, on every bond page
    icon,       // the program's icon, in the About box
    aboutTitle, // the program's name, in the About box
};

// The part of an era date a date list holds.
enum class DatePart { none, era, eraYear, month, day };

// The words a screen reader calls a field, result or list by: the caption and
// the unit beside it ("クーポン", "％").
struct Words {
    std::string caption{};
    std::string unit{};

    friend bool operator==(const Words&, const Words&) = default;
};

// How a control changes with the choice of a choice list on its page: for
// each of the list's choices, in the list's order, a caption's text, a field's
// or result's words, and whether the control applies (a field takes input, a
// result shows one; greyed where it does not). Each is empty where the control
// keeps its own.
struct PerChoice {
    std::string list{}; // the choice list's role ("bond"); empty where it follows none
    std::vector<std::string> texts{};
    std::vector<Words> words{};
    std::vector<bool> applies{};
};

struct Control {
    Kind kind = Kind::panel;
    // The control's name (objectName on the desktop, id in the browser);
    // empty for the surfaces and labels nothing refers to.
    std::string name{};
    Place place{};
    // A caption's, text's, button's or link's text.
    std::string text{};
    Picture picture = Picture::none;
    std::string tooltip{};
    // A panel's or picture's background, a caption's text, a button's face,
    // an outline's line.
    Colour colour = Colour::none;
    Font font = Font::standard;
    // How many characters typing or a paste may make a field hold.
    int maxLength = 0;
    // The control's part in its page's rules: a field's or result's name
    // there ("couponRate", "yield"), a button's command ("run",
    // "importPeriod"), a date list's part of its date ("start.era").
    std::string role{};
    // Of a date list, which of the date's four parts it offers.
    DatePart datePart = DatePart::none;
    // Of a choice list, its choices and the one chosen at start.
    std::vector<std::string> choices{};
    int chosen = 0;
    // Of a ladder, how many rows it shows.
    int rows = 0;
    Words words{};
    PerChoice perChoice{};
    // What a screen reader reads for it beyond its words and tooltip: the
    // name of a picture with lettering, what a click on the link does.
    std::string description{};
    // The controls it empties when pressed, in that order ("消去" of a row).
    std::vector<std::string> empties{};
    // Of panels and inset boxes, placed from their inside corner; those
    // made later lie above those made before.
    std::vector<Control> children{};
    // Of a menu command, the key that gives it, as the menu shows it
    // ("Ctrl+O"); Qt's QKeySequence reads it as it stands.
    std::string key{};
};

// One page of the tab control: its container, on which everything stands, is
// navy and names the page's purpose in its tooltip.
struct Page {
    PageRole role = PageRole::coupon;
    std::string tab{};       // the tab's caption
    std::string container{}; // the container's name
    std::string purpose{};
    std::vector<Control> controls{};
    // The fields or lists Tab visits, in order; the first is where Tab starts.
    std::vector<std::string> tabOrder{};
    // What the column's "消去" empties, in order.
    std::vector<std::string> emptiedByClear{};
};

// Form1: the menu bar's two commands, an etched line under it and the tab
// control with its pages.
struct MainForm {
    std::string name{};
    std::string caption{};
    int clientWidth = 0;
    int clientHeight = 0;
    Control info{};  // the menu command that opens the About box
    Control books{}; // the menu command that answers a spreadsheet's book
    Control line{};  // under the menu bar
    std::string tabControl{};
    Place tabPlace{};
    int tabRowHeight = 0;
    Place pagePlace{}; // of every page's container on the tab control
    std::vector<Page> pages{};
};

// Form2, the About box: the program's icon and lettering, the version, the
// credit line and the link to the home page, on a sunken grey panel.
struct AboutForm {
    std::string name{};
    std::string caption{};
    int clientWidth = 0;
    int clientHeight = 0;
    // Where its client area stands on the screen: fixed, not centred.
    int screenX = 0;
    int screenY = 0;
    Colour background = Colour::none;
    std::vector<Control> controls{};
};

const MainForm& mainForm();
const AboutForm& aboutForm();

// The main window's page with that role.
const Page& pageWith(PageRole role);

// The control of that name among these and their children; null when there
// is none.
const Control* findControl(const std::vector<Control>& controls, std::string_view name);
// The control with that role among these and their children; null when there
// is none.
const Control* findRole(const std::vector<Control>& controls, std::string_view role);

} // namespace kalmoren::forms
