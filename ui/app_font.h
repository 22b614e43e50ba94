#pragma once

namespace kalmoren::ui {

// Sets the font of every window of the program, the About box included:
// IPAPGothic, the Japanese proportional gothic the window is laid out for.
// Where it is missing (a build on a machine without fonts-ipafont-gothic),
// the font fontconfig picks for Japanese stands in, and one line on standard
// error says so, naming the package; another says when no installed font has
// Japanese characters at all. Call once, after the QApplication exists.
void applyApplicationFont();

} // namespace kalmoren::ui
