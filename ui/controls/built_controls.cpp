/*
 * Turns a tree of forms::Control into Qt widgets and keeps indexes over them by kind, name and
 * role. build() first makes every control, recursing into panels and inset boxes, and only then
 * connects each per-choice follower to its list, since the list a follower names may be made after
 * it. A follower changes its caption text, its name for screen readers and its enabled state with
 * the list's chosen entry. A button with empties clears the named controls, each by the means its
 * widget type has.
 */
#include "ui/controls/built_controls.h"

#include "page_rules/date_lists.h"
#include "ui/controls/assets.h"
#include "ui/controls/controls.h"
#include "ui/controls/link_label.h"
#include "ui/controls/numeric_field.h"
#include "ui/controls/page_style.h"
#include "ui/controls/panels.h"
#include "ui/controls/price_ladder.h"
#include "ui/controls/result_label.h"
#include "ui/controls/svg_picture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>

namespace kalmoren::ui {

namespace {

using forms::Kind;

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Places stay in twips here; place.pixels() turns them into pixels where a widget is set.
TwipsRect twips(const forms::Place& place)
{
    return {place.x, place.y, place.width, place.height};
}

RowWords wordsOf(const forms::Control& control)
{
    return {text(control.words.caption), text(control.words.unit)};
}

const std::vector<std::string>& entriesFor(forms::DatePart part)
{
    // A day part, and a date list with no part, both get the day entries.
    switch (part) {
    case forms::DatePart::era:
        return eraEntries();
    case forms::DatePart::eraYear:
        return eraYearEntries();
    case forms::DatePart::month:
        return monthEntries();
    case forms::DatePart::day:
    case forms::DatePart::none:
        break;
    }
    return dayEntries();
}

const Asset& assetOf(forms::Picture picture)
{
    // The page title and no picture both fall back to the page title asset.
    switch (picture) {
    case forms::Picture::icon:
        return assets::icon;
    case forms::Picture::aboutTitle:
        return assets::aboutTitle;
    case forms::Picture::pageTitle:
    case forms::Picture::none:
        break;
    }
    return assets::pageTitle;
}

// A control that does not apply to the choice is greyed: a caption's text, a
// result's face.
void greyWhereNotApplying(QWidget* widget, const forms::Control& control)
{
    // Only a control with applies flags can be disabled by a choice, so only it gets the form
    // colour for its disabled text or face.
    if (control.perChoice.applies.empty())
        return;
    QPalette palette = widget->palette();
    if (control.kind == Kind::caption)
        palette.setColor(QPalette::Disabled, QPalette::WindowText, colours::form);
    else if (control.kind == Kind::result)
        palette.setColor(QPalette::Disabled, QPalette::Window, colours::form);
    widget->setPalette(palette);
}

void followChoice(QWidget* widget, const forms::PerChoice& perChoice, std::size_t chosen)
{
    // Each per-choice vector is indexed by the list's entry; for an entry past a vector's end the
    // widget keeps what it had.
    if (auto* caption = qobject_cast<QLabel*>(widget); caption && chosen < perChoice.texts.size())
        caption->setText(text(perChoice.texts[chosen]));
    if (chosen < perChoice.words.size()) {
        const forms::Words& words = perChoice.words[chosen];
        nameForScreenReaders(widget, {text(words.caption), text(words.unit)});
    }
    if (chosen < perChoice.applies.size())
        widget->setEnabled(perChoice.applies[chosen]);
}

} // namespace

void BuiltControls::build(QWidget* parent, const std::vector<forms::Control>& controls)
{
    buildInto(parent, controls);
    followChoices();
}

void BuiltControls::buildInto(QWidget* parent, const std::vector<forms::Control>& controls)
{
    for (const forms::Control& control : controls) {
        QWidget* widget = make(parent, control);
        // Every control is recorded, an etched line with nullptr, so ofKind can return nulls for
        // that kind.
        made_.emplace_back(control.kind, widget);
        if (!control.name.empty())
            byName_.emplace(control.name, widget);
        if (!control.role.empty())
            byRole_.emplace(control.role, widget);
        // Followers are only recorded here; they are connected once every control exists.
        if (!control.perChoice.list.empty()) {
            greyWhereNotApplying(widget, control);
            followers_.push_back({widget, control.perChoice});
        }
    }
}

void BuiltControls::followChoices()
{
    for (const Follower& follower : followers_) {
        auto* list = withRole<QComboBox>(follower.perChoice.list);
        // A list with nothing chosen reports -1, which is taken as entry 0.
        const auto follow = [widget = follower.widget,
                             &perChoice = follower.perChoice](int chosen) {
            followChoice(widget, perChoice, std::size_t(std::max(chosen, 0)));
        };
        // The follower widget is the connection's context, so the connection goes with that
        // widget.
        QObject::connect(list, &QComboBox::currentIndexChanged, follower.widget, follow);
        // Called once now, so the widgets match the list's entry before it ever changes.
        follow(list->currentIndex());
    }
}

QWidget* BuiltControls::make(QWidget* parent, const forms::Control& control)
{
    const char* name = control.name.c_str();
    const TwipsRect place = twips(control.place);
    const QColor colour = colourOf(control.colour);
    const QString tooltip = text(control.tooltip);
    switch (control.kind) {
    case Kind::panel: {
        QWidget* panel = makePanel(parent, place, colour, tooltip);
        panel->setObjectName(name);
        // A panel's children are built into it and indexed like any other control.
        buildInto(panel, control.children);
        return panel;
    }
    case Kind::insetBox: {
        QWidget* inside = makeInsetBox(parent, place, colour);
        // An inset box's children go into the widget makeInsetBox returns, and that widget is what
        // is kept.
        buildInto(inside, control.children);
        return inside;
    }
    case Kind::outline:
        return makeOutline(parent, place, colour);
    case Kind::etchedLine:
        // An etched line is drawn but kept as no widget.
        makeEtchedLine(parent, place.x, place.y, place.width);
        return nullptr;
    case Kind::caption:
        return makeCaption(parent, place, text(control.text), colour, tooltip,
                           forms::points(control.font));
    case Kind::text: {
        auto* label = new QLabel(text(control.text), parent);
        label->setGeometry(place.pixels());
        return label;
    }
    case Kind::field:
        return makeField(parent, name, place, control.maxLength, wordsOf(control), tooltip);
    case Kind::result:
        return makeResult(parent, name, place, wordsOf(control), tooltip);
    case Kind::dateList:
        return makeDateList(parent, name, place, entriesFor(control.datePart), colour,
                            wordsOf(control), tooltip);
    case Kind::choiceList: {
        // A choice list is made with the date list's maker from the form's own choices, then set
        // to the form's chosen entry; no follower is connected yet, so the change reaches none.
        QComboBox* list =
            makeDateList(parent, name, place, control.choices, colour, wordsOf(control), tooltip);
        list->setCurrentIndex(control.chosen);
        return list;
    }
    case Kind::ladder: {
        auto* ladder =
            new PriceLadder(parent, place.pixels(), control.rows, forms::points(control.font));
        ladder->setObjectName(name);
        ladder->setToolTip(tooltip);
        nameForScreenReaders(ladder, wordsOf(control));
        return ladder;
    }
    case Kind::button: {
        // Colour none passes no face to makeButton.
        const std::optional<QColor> face =
            control.colour == forms::Colour::none ? std::nullopt : std::optional(colour);
        QPushButton* button = makeButton(parent, name, place, text(control.text), tooltip,
                                         forms::points(control.font), face);
        // The names are copied into the lambda, and the button is the connection's context, so the
        // clearing goes with the button.
        if (!control.empties.empty())
            QObject::connect(button, &QPushButton::clicked, button,
                             [this, emptied = control.empties] {
                                 for (const std::string& each : emptied)
                                     empty(each);
                             });
        return button;
    }
    case Kind::picture: {
        auto* picture = new SvgPicture(assetOf(control.picture), colour, parent);
        picture->setGeometry(place.pixels());
        // A screen reader reads the lettering; a picture without words only
        // decorates.
        picture->setAccessibleName(text(control.description));
        return picture;
    }
    case Kind::link: {
        auto* link = new LinkLabel(text(control.text), parent);
        link->setObjectName(name);
        link->setGeometry(place.pixels());
        // Read as the address it shows, and what a click on it does.
        link->setAccessibleDescription(text(control.description));
        return link;
    }
    }
    // Reached only for a kind value outside the enum's cases.
    return nullptr;
}

QWidget* BuiltControls::find(const Index& index, std::string_view key)
{
    // A key not in the index gives nullptr rather than an error.
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

void BuiltControls::noControlWithRole(std::string_view role)
{
    // Thrown as logic_error: a role the forms name must have a control of the asked type.
    throw std::logic_error("no control of that kind with the role " + std::string(role));
}

QWidget* BuiltControls::named(std::string_view name) const
{
    return find(byName_, name);
}

std::vector<QWidget*> BuiltControls::ofKind(forms::Kind kind) const
{
    std::vector<QWidget*> found;
    for (const auto& [madeKind, widget] : made_)
        if (madeKind == kind)
            found.push_back(widget);
    return found;
}

// A name with no control, or a control of another type, does nothing: each qobject_cast on it
// gives null.
void BuiltControls::empty(std::string_view name) const
{
    QWidget* control = named(name);
    // A field gets an empty text through putText, a result and a ladder are cleared, and a list
    // goes back to its first entry.
    if (auto* field = qobject_cast<NumericField*>(control))
        field->putText({});
    else if (auto* result = qobject_cast<ResultLabel*>(control))
        result->clear();
    else if (auto* list = qobject_cast<QComboBox*>(control))
        list->setCurrentIndex(0);
    else if (auto* ladder = qobject_cast<PriceLadder*>(control))
        ladder->clear();
}

} // namespace kalmoren::ui
