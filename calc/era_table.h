#pragma once

#include <array>
#include <chrono>
#include <string_view>

namespace kalmoren {

// A Japanese era as the date lists name it. `firstYear` is the Gregorian year
// counted as the era's year 1; `firstDay` is the day the era began, which
// decides the era of today's date.
struct Era {
    std::string_view name;
    std::string_view code;
    std::chrono::year firstYear;
    std::chrono::year_month_day firstDay;
};

// Newest era first, as the era list shows them. 明治 stands for every day
// before 大正, so that each day has an era.
inline constexpr std::array<Era, 5> eras = {{
    {"令和", "R", std::chrono::year{2019}, std::chrono::year{2019} / std::chrono::May / 1},
    {"平成", "H", std::chrono::year{1989}, std::chrono::year{1989} / std::chrono::January / 8},
    {"昭和", "S", std::chrono::year{1926}, std::chrono::year{1926} / std::chrono::December / 25},
    {"大正", "T", std::chrono::year{1912}, std::chrono::year{1912} / std::chrono::July / 30},
    {"明治", "M", std::chrono::year{1868}, std::chrono::year::min() / std::chrono::January / 1},
}};

// The last entry of the era-year list.
inline constexpr int lastEraYear = 64;

} // namespace kalmoren
