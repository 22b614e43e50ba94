#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct xcb_connection_t;

namespace kalmoren::ui {

// The displays the session names, each empty where its variable is unset.
struct DisplaySettings {
    std::string_view qpaPlatform; // what qpaPlatform() below reads
    std::string_view x11;         // DISPLAY
    std::string_view wayland;     // WAYLAND_DISPLAY
};

// The platform Qt will load, read as QGuiApplication reads it: the last
// "-platform NAME" (or "--platform NAME") on the command line, else the
// environment's QT_QPA_PLATFORM. Qt takes no "-platform=NAME", and ignores a
// "-platform" with nothing after it.
std::string_view qpaPlatform(int argc, const char* const* argv, std::string_view environment);

enum class DisplayKind { x11, wayland };

// Whether the display server of the kind, by that name, accepts a client.
using DisplayProbe = std::function<bool(DisplayKind, std::string_view name)>;

// The one line to print instead of opening the window, or nothing when a
// display that Qt would use answers, or Qt needs none (offscreen, minimal).
// Qt itself would abort without a display, suggesting to reinstall.
std::optional<std::string> displayProblem(const DisplaySettings& settings,
                                          const DisplayProbe& answers);

// What the check of this process's command line and environment found,
// asking the servers.
struct SessionDisplay {
    std::optional<std::string> problem;
    // The connection that answered, where an X server did. Hold it until Qt
    // has its own: an X server that loses its last client starts afresh, and
    // Qt's connection would wait for that.
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> x11{nullptr, nullptr};
};

SessionDisplay checkSessionDisplay(int argc, const char* const* argv);

} // namespace kalmoren::ui
