/*
 * Checks, before Qt starts, whether a display the session names will take a window. qpaPlatform
 * finds the platform name on the command line or in the environment. displayProblem turns that
 * name into X11 and Wayland candidates and asks a probe about each in turn. It returns nothing at
 * the first that answers; otherwise it returns a message naming the displays that did not answer,
 * or else the variables that are unset. checkSessionDisplay's probe connects with xcb or to the
 * Wayland socket and keeps an answering X connection.
 */
#include "ui/app/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace kalmoren::ui {

namespace {

struct Candidate {
    const char* variable;
    std::string_view name;
    DisplayKind kind;
};

// Puts last before the final part and ", " between the others, so {"A","B","C"} with " or " gives
// "A, B or C".
std::string joined(const std::vector<std::string>& parts, const char* last)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += i + 1 == parts.size() ? last : ", ";
        text += parts[i];
    }
    return text;
}

// The same connection Qt would open, with the same authorisation; null when
// the server does not answer.
xcb_connection_t* x11Connection(std::string_view name)
{
    const std::string display(name);
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection) == 0)
        return connection;
    // A failed connection object must still be freed.
    xcb_disconnect(connection);
    return nullptr;
}

bool waylandAnswers(std::string_view name)
{
    // A relative name is a socket in the session's runtime folder.
    std::string path(name);
    // The name is never empty here, because displayProblem sends unset names to no probe.
    if (path.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (runtime == nullptr)
            return false;
        path = std::string(runtime) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path and its terminating zero must fit in sun_path; a longer path counts as no answer.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool connected =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

std::string_view variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

} // namespace

std::string_view qpaPlatform(int argc, const char* const* argv, std::string_view environment)
{
    std::string_view platform = environment;
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i] == nullptr ? std::string_view() : argv[i];
        if (option.starts_with("--"))
            option.remove_prefix(1);
        // The ++i consumes the name so it is not read as an option. A later -platform overrides an
        // earlier one, and a trailing one with nothing after it changes nothing.
        if (option == "-platform" && ++i < argc && argv[i] != nullptr)
            platform = argv[i];
    }
    return platform;
}

std::optional<std::string> displayProblem(const DisplaySettings& settings,
                                          const DisplayProbe& answers)
{
    // The variable may list fallbacks ("wayland;xcb"); left empty, Qt picks
    // X11 or Wayland as the session has them.
    const std::string_view platform = settings.qpaPlatform;
    std::vector<Candidate> candidates;
    // A substring search, so "wayland;xcb" yields both, always X11 first. A platform such as
    // "offscreen" yields neither, which means no check.
    if (platform.empty() || platform.find("xcb") != std::string_view::npos)
        candidates.push_back({"DISPLAY", settings.x11, DisplayKind::x11});
    if (platform.empty() || platform.find("wayland") != std::string_view::npos)
        candidates.push_back({"WAYLAND_DISPLAY", settings.wayland, DisplayKind::wayland});
    if (candidates.empty())
        return std::nullopt;

    std::vector<std::string> unset, unanswered;
    for (const Candidate& candidate : candidates) {
        if (candidate.name.empty())
            unset.emplace_back(candidate.variable);
        else if (answers(candidate.kind, candidate.name))
            return std::nullopt;
        else
            unanswered.push_back(std::string(candidate.variable) + '=' +
                                 std::string(candidate.name));
    }
    // Unanswered displays outrank unset ones. For example, with DISPLAY=:0 silent and
    // WAYLAND_DISPLAY unset, the message names only DISPLAY=:0.
    if (!unanswered.empty())
        return "Kalmoren: cannot reach the display " + joined(unanswered, " or ") +
               " to open its window\n";
    return "Kalmoren: there is no display to open its window on: " +
           (unset.size() == 1 ? unset[0] + " is not set"
                              : "neither " + joined(unset, " nor ") + " is set") +
           '\n';
}

SessionDisplay checkSessionDisplay(int argc, const char* const* argv)
{
    SessionDisplay display;
    const auto answers = [&display](DisplayKind kind, std::string_view name) {
        if (kind == DisplayKind::wayland)
            return waylandAnswers(name);
        // Each X11 probe replaces the held connection; a failed probe leaves it null.
        display.x11 = {x11Connection(name), xcb_disconnect};
        return display.x11 != nullptr;
    };
    display.problem = displayProblem({qpaPlatform(argc, argv, variable("QT_QPA_PLATFORM")),
                                      variable("DISPLAY"), variable("WAYLAND_DISPLAY")},
                                     answers);
    return display;
}

} // namespace kalmoren::ui
