#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kalmoren::ui {

// The displays the session names, each empty where its variable is unset.
struct DisplaySettings {
    std::string_view qpaPlatform; // QT_QPA_PLATFORM
    std::string_view x11;         // DISPLAY
    std::string_view wayland;     // WAYLAND_DISPLAY
};

enum class DisplayKind { x11, wayland };

// Whether the display server of the kind, by that name, accepts a client.
using DisplayProbe = std::function<bool(DisplayKind, std::string_view name)>;

// The one line to print instead of opening the window, or nothing when a
// display that Qt would use answers, or Qt needs none (offscreen, minimal).
// Qt itself would abort without a display, suggesting to reinstall.
std::optional<std::string> displayProblem(const DisplaySettings& settings,
                                          const DisplayProbe& answers);

// displayProblem for this process's environment, asking the servers.
std::optional<std::string> sessionDisplayProblem();

} // namespace kalmoren::ui
