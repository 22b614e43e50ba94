#pragma once

#include <thread>

namespace kalmoren::ui {

// Fontconfig reads its whole setup, dozens of XML files, the first time the
// program needs a font: about as long as Qt takes to connect to the display.
// Starts reading it meanwhile, on a thread of its own; the thread ends with
// that, and is joined when the returned object goes.
std::jthread readFontSetupMeanwhile();

// Sets the font of every window of the program, the About box included:
// IPAPGothic, the Japanese proportional gothic the window is laid out for.
// Where it is missing (a build on a machine without fonts-ipafont-gothic),
// the font fontconfig picks for Japanese stands in, and one line on standard
// error says so, naming the package; another says when no installed font has
// Japanese characters at all. Call once, after the QApplication exists.
void applyApplicationFont();

} // namespace kalmoren::ui
