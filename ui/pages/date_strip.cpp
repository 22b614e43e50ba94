#include "ui/pages/date_strip.h"

#include "calc/era_lists.h"
#include "ui/controls/controls.h"
#include "ui/controls/date_list.h"
#include "ui/controls/page_style.h"
#include "ui/controls/panels.h"

#include <QComboBox>
#include <QPushButton>

#include <string>
#include <vector>

namespace kalmoren::ui {

namespace {

constexpr int listTop = 240;  // lists and buttons, below the strip's top
constexpr int labelTop = 360; // caption and units
constexpr int listHeight = 405;
constexpr int buttonWidth = 735;
constexpr int buttonHeight = 375;

const QString yearUnit = "年";
const QString monthUnit = "月";
const QString dayUnit = "日";
// The era list has no unit beside it; a screen reader calls it by what it holds.
const QString eraWord = "元号";

// A drop-down list that offers its entries and nothing else: no typing.
QComboBox* makeDateList(QWidget* parent, const char* name, TwipsRect place,
                        const std::vector<std::string>& entries, const RowWords& words,
                        const QString& tooltip)
{
    auto* list = new DateList(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->setGeometry(place.pixels());
    list->setFont(fontOfSize(points::entry));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    list->setPalette(palette);
    list->setToolTip(tooltip);
    nameForScreenReaders(list, words);
    for (const std::string& entry : entries)
        list->addItem(QString::fromStdString(entry));
    return list;
}

} // namespace

DateStrip::DateStrip(QWidget* canvas, const DateStripLook& look)
{
    const int top = look.top;
    const QColor red = colours::onBlueOrOlive;
    makePanel(canvas, {120, top + 120, 8415, 615}, colours::inputPanel, look.tooltip);
    makeCaption(canvas, {480, top + labelTop, 1215, 255}, look.caption, red, look.tooltip);

    // Each list is named by the strip's caption and the unit to its right.
    const auto words = [&look](const QString& unit) { return RowWords{look.caption, unit}; };
    const auto [era, eraYear, month, day] = look.listNames;
    lists_ = {
        makeDateList(canvas, era, {1800, top + listTop, 975, listHeight}, eraEntries(),
                     words(eraWord), look.tooltip),
        makeDateList(canvas, eraYear, {2880, top + listTop, 855, listHeight}, eraYearEntries(),
                     words(yearUnit), look.tooltip),
        makeDateList(canvas, month, {4200, top + listTop, 855, listHeight}, monthEntries(),
                     words(monthUnit), look.tooltip),
        makeDateList(canvas, day, {5520, top + listTop, 855, listHeight}, dayEntries(),
                     words(dayUnit), look.dayTooltip),
    };
    makeCaption(canvas, {3840, top + labelTop, 255, 375}, yearUnit, red, look.tooltip);
    makeCaption(canvas, {5160, top + labelTop, 255, 375}, monthUnit, red, look.tooltip);
    makeCaption(canvas, {6480, top + labelTop, 375, look.dayUnitHeight}, dayUnit, red,
                look.tooltip);

    today_ = makeButton(canvas, look.todayName, {6840, top + listTop, buttonWidth, buttonHeight},
                        "本日", "本日の日付を入力する場合に使えます。", points::smallButton);
    clear_ = makeButton(canvas, look.clearName, {7680, top + listTop, buttonWidth, buttonHeight},
                        "消去", look.clearTooltip, points::smallButton);
}

EraDate DateStrip::date() const
{
    const auto text = [](const QComboBox* list) { return list->currentText().toStdString(); };
    return {text(lists_[0]), text(lists_[1]), text(lists_[2]), text(lists_[3])};
}

bool DateStrip::show(const EraDate& date)
{
    const std::array<const std::string*, 4> parts{&date.era, &date.eraYear, &date.month, &date.day};
    std::array<int, 4> entries{};
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        entries[i] = lists_[i]->findText(QString::fromStdString(*parts[i]));
        if (entries[i] < 0)
            return false;
    }
    for (std::size_t i = 0; i < lists_.size(); ++i)
        lists_[i]->setCurrentIndex(entries[i]);
    return true;
}

void DateStrip::clear()
{
    for (QComboBox* list : lists_)
        list->setCurrentIndex(0);
}

} // namespace kalmoren::ui
