#pragma once

namespace kalmoren::ui {

// Readies the QApplication for the program's windows, the same for the
// program, its tests and the tools that picture the window: the desktop entry
// and the icon the windows belong to, the Japanese font, the style and Qt's
// own texts in Japanese. Call once, after the QApplication exists and before
// any window.
void prepareApplication();

} // namespace kalmoren::ui
