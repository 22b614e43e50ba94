#pragma once

#include <chrono>

namespace kalmoren {

// Today's date by the system clock in the local time zone: the day a trader
// at this desk calls today.
std::chrono::year_month_day localToday();

} // namespace kalmoren
