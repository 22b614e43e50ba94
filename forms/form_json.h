#pragma once

#include <string>

namespace kalmoren::forms {

// The main window and the About box as one JSON text, for the browser page to
// build its elements from: {"palette": {role: "#rrggbb"}, "fonts": {role:
// points}, "mainForm": {...}, "aboutForm": {...}}, with every control as
// its members are named in form.h and kinds, colours and fonts by their
// names there ("dateList", "inputPanel", "smallButton").
std::string formsAsJson();

// What the window and the spreadsheet page say of a book (book_words.h), as
// one JSON object named as BookWords' members are.
std::string bookWordsAsJson();

} // namespace kalmoren::forms
