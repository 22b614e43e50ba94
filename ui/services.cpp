#include "ui/services.h"

#include "calc/local_today.h"

#include <QApplication>
#include <QDesktopServices>

namespace kalmoren::ui {

void DesktopServices::beep()
{
    QApplication::beep();
}

// exit() rather than quit(): quit() first asks every window whether it may
// close, and the program must end without asking.
void DesktopServices::quit()
{
    QCoreApplication::exit(0);
}

bool DesktopServices::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

std::chrono::year_month_day DesktopServices::today() const
{
    return localToday();
}

} // namespace kalmoren::ui
