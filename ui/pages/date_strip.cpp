/*
 * Binds four combo boxes into one EraDate, found by the roles "<part>.era" through "<part>.day",
 * which can be read or set as a whole.
 */
#include "ui/pages/date_strip.h"

#include "ui/controls/built_controls.h"

#include <QComboBox>

namespace kalmoren::ui {

DateStrip::DateStrip(const BuiltControls& controls, const std::string& part)
{
    const auto list = [&](const char* datePart) {
        // For example, part "start" and datePart "month" give the role "start.month".
        return controls.withRole<QComboBox>(part + "." + datePart);
    };
    // This order (era, era year, month, day) fixes which index date() and show() use for each
    // part.
    lists_ = {list("era"), list("eraYear"), list("month"), list("day")};
}

EraDate DateStrip::date() const
{
    const auto text = [](const QComboBox* list) { return list->currentText().toStdString(); };
    return {text(lists_[0]), text(lists_[1]), text(lists_[2]), text(lists_[3])};
}

bool DateStrip::show(const EraDate& date)
{
    const std::array<const std::string*, 4> parts{&date.era, &date.eraYear, &date.month, &date.day};
    // Two passes: every entry is looked up before any list changes, so one missing part returns
    // false with all four lists as they were.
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

} // namespace kalmoren::ui
