#pragma once

namespace kalmoren::ui {

// Sets the font of every window of the program, the About box included: a
// Japanese proportional gothic, with other Japanese gothics where it is
// missing. Call once, after the QApplication exists.
void applyApplicationFont();

} // namespace kalmoren::ui
