#pragma once

#include <string>

// What the window and the browser's spreadsheet page say of a book, said once:
// each a pattern whose %1, %2, ... the front end fills with file names and
// counts as it writes counts (grouped by threes, as a Japanese desk writes
// them).
namespace kalmoren::forms {

struct BookWords {
    std::string title;         // the menu command's and the message boxes' title
    std::string stop;          // the button that stops a run
    std::string working;       // %1 book
    std::string progress;      // %1 rows done
    std::string progressAbout; // after it: %1 rows the book holds, about
    std::string answered;      // %1 book, %2 rows, %3 calculated, %4 not
    std::string readAs;        // %1 book, %2 the encoding it was read as
    std::string refused;       // %1 book, %2 line, %3 reason
    std::string failed;        // %1 book, %2 reason
    std::string unreadable;    // %1 book, %2 the system's reason
    std::string unwritten;     // %1 the system's reason
    std::string otherReason;   // %1 the system's own words, where there are none below
    std::string stopped;       // %1 book
    std::string saved;         // %1 answer file
    std::string nothingSaved;  // %1 answer file
    std::string answerIsBook;  // the answer's file chosen is the book itself
    std::string save;          // the page's link to the answer: %1 its name
};

const BookWords& bookWords();

// The system's reason for a file that could not be read or written (an errno
// value), in words the trader can act on; empty for one without such words.
std::string systemReasonWords(int error);

} // namespace kalmoren::forms
