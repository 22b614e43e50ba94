#pragma once

#include "calc/era_date.h"

#include <QString>

#include <array>

class QComboBox;
class QPushButton;
class QWidget;

namespace kalmoren::ui {

// What sets the start-date strip apart from the end-date strip.
struct DateStripLook {
    int top;         // page twips; the end strip lies 720 below the start strip
    QString caption; // "計算開始日", "満期償還日"
    std::array<const char*, 4> listNames; // era, era year, month, day
    const char* todayName;
    const char* clearName;
    QString tooltip;      // the strip's, and its controls' unless named below
    QString dayTooltip;   // the day list's
    QString clearTooltip; // "消去"
    int dayUnitHeight;
};

// One date as the user picks it: a light blue strip with a caption, the era,
// era-year, month and day lists with their units, and the "本日" and "消去"
// buttons, whose actions the page connects. Each list offers only its entries
// and shows "----" until a choice is made.
class DateStrip {
public:
    DateStrip(QWidget* canvas, const DateStripLook& look);

    // The four texts the lists show.
    EraDate date() const;
    // Selects, era first, the entries equal to the date's parts. A part that
    // is no entry of its list refuses the whole date: false, and every list
    // keeps what it showed.
    [[nodiscard]] bool show(const EraDate& date);
    // Every list back to "----".
    void clear();

    // Where Tab starts on the strip.
    QComboBox* eraList() const { return lists_[0]; }
    QPushButton* todayButton() const { return today_; }
    QPushButton* clearButton() const { return clear_; }

private:
    std::array<QComboBox*, 4> lists_;
    QPushButton* today_;
    QPushButton* clear_;
};

} // namespace kalmoren::ui
