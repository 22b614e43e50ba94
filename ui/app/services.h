#pragma once

#include <QUrl>

#include <chrono>

namespace kalmoren::ui {

// What the pages need from the desktop beyond their own widgets. The program
// runs on DesktopServices; tests put in their own to count beeps and to see
// exits and browser launches without making them happen.
class Services {
public:
    virtual ~Services() = default;

    // The system's default beep: the only answer to a run that cannot go on.
    virtual void beep() = 0;
    // Ends the program at once: no question, every window goes.
    virtual void quit() = 0;
    // Opens the address in a browser; false when none could be started.
    virtual bool openUrl(const QUrl& url) = 0;
    // Today's date on the local clock.
    virtual std::chrono::year_month_day today() const = 0;
};

class DesktopServices final : public Services {
public:
    void beep() override;
    void quit() override;
    bool openUrl(const QUrl& url) override;
    std::chrono::year_month_day today() const override;
};

} // namespace kalmoren::ui
