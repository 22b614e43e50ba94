#pragma once

namespace kalmoren::ui {

// Sets how every window of the program looks:
// - Its menu bar stays in the window, where the window is laid out with it,
//   rather than moving to a desktop's global menu; asking the session bus for
//   such a menu would also hold up the start.
// - The style is the desktop's own (or the one the user asks Qt for), less
//   one picture the windows never show, the overflow button of a menu bar.
//   Every menu bar makes that button, hidden until its commands overflow, and
//   reading its picture makes Qt load and ask every image plugin installed,
//   which takes longer than building the whole front page; the one command of
//   this menu bar never overflows.
// Call once, after the QApplication exists and before any window.
void applyApplicationStyle();

} // namespace kalmoren::ui
