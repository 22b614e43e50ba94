#include "ui/display_check.h"

#include <QByteArray>
#include <QtGlobal>

namespace kalmoren::ui {

bool lacksDisplay(std::string_view qpaPlatform, bool hasX11Display, bool hasWaylandDisplay)
{
    // The variable may list fallbacks ("wayland;xcb"); platforms such as
    // offscreen, minimal or vnc need no display of the session.
    const bool x11 = qpaPlatform.empty() || qpaPlatform.find("xcb") != std::string_view::npos;
    const bool wayland =
        qpaPlatform.empty() || qpaPlatform.find("wayland") != std::string_view::npos;
    if (!x11 && !wayland)
        return false;
    return !(x11 && hasX11Display) && !(wayland && hasWaylandDisplay);
}

bool environmentLacksDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return lacksDisplay(std::string_view(platform.constData(), platform.size()),
                        !qEnvironmentVariableIsEmpty("DISPLAY"),
                        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

} // namespace kalmoren::ui
