#pragma once

#include "page_rules/date_lists.h"

#include <array>
#include <string>

class QComboBox;

namespace kalmoren::ui {

class BuiltControls;

// One date as the user picks it in four lists of a page: era, era year, month
// and day, found by their roles ("start.era" … "start.day"). Each list offers
// only its entries and shows "----" until a choice is made.
class DateStrip {
public:
    DateStrip(const BuiltControls& controls, const std::string& part);

    // The four texts the lists show.
    EraDate date() const;
    // Selects, era first, the entries equal to the date's parts. A part that
    // is no entry of its list refuses the whole date: false, and every list
    // keeps what it showed.
    [[nodiscard]] bool show(const EraDate& date);

private:
    std::array<QComboBox*, 4> lists_;
};

} // namespace kalmoren::ui
