#pragma once

#include <string_view>

namespace kalmoren::ui {

// True when Qt would look for a screen (no QT_QPA_PLATFORM, or an X11 or
// Wayland one) and the environment names none: then Qt could only fail with a
// plugin error, and the program says what to do instead.
bool lacksDisplay(std::string_view qpaPlatform, bool hasX11Display, bool hasWaylandDisplay);

// Reads the environment for lacksDisplay.
bool environmentLacksDisplay();

// The one line the program prints instead of opening its window.
inline constexpr std::string_view noDisplayNotice =
    "Kalmoren: there is no display to open the window on (neither DISPLAY nor "
    "WAYLAND_DISPLAY is set); to try it headless, run: xvfb-run -a scripts/run\n";

} // namespace kalmoren::ui
