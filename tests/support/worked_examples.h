#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace kalmoren::test_support {

using Texts = std::vector<std::pair<const char*, QString>>; // control name, text

// A page's worked example: what goes into which control, the button that
// runs it and what the result labels then show.
struct Example {
    const char* file; // the README's picture of it
    int tab;
    Texts fields;
    Texts lists;
    const char* run;
    Texts results;
};

inline const Example workedExamples[] = {
    {"coupon.png",
     0,
     {{"txtRate", "2.0"}, {"txtMoneykai", "98.5"}, {"txtMoneyuri", "100"}, {"zanzonkikan", "5"}},
     {},
     "Command10",
     {{"tiyokuri", "2.030"}, {"rimawari", "2.335"}}},
    {"short-discount.png",
     1,
     {{"txtMoneykai1", "9850"},
      {"zeikinRate1", "18"},
      {"txtMoneyuri1", "10000"},
      {"zanzonkikan1", "180"}},
     {},
     "Command12",
     {{"zeibikigo1", "9877.0"}, {"rimawari1", "2.525"}}},
    {"long-discount.png",
     2,
     {{"txtMoneykai2", "9000"}, {"txtMoneyuri2", "10000"}, {"zanzonkikan2", "3"}},
     {},
     "Command15",
     {{"zeibikigo2", "9000.0"}, {"rimawari2", "3.574"}}},
    {"remaining-period.png",
     3,
     {},
     {{"Combo1", "平成"},
      {"Combo2", "14"},
      {"Combo3", "3"},
      {"Combo4", "21"},
      {"Combo5", "平成"},
      {"Combo6", "19"},
      {"Combo7", "3"},
      {"Combo8", "20"}},
     "Command1",
     {{"nensuu", "4"},
      {"nisuu", "1,825"},
      {"nokorinisuu", "364"},
      {"zanzon", "0.9972602"},
      {"zanzonkikanText", "4.9972602"}}},
};

} // namespace kalmoren::test_support
