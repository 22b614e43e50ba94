#include "ui/app/services.h"

#include <QApplication>
#include <QDate>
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
    const QDate date = QDate::currentDate(); // the local date: a trader's today
    return std::chrono::year{date.year()} /
           std::chrono::month{static_cast<unsigned>(date.month())} /
           std::chrono::day{static_cast<unsigned>(date.day())};
}

} // namespace kalmoren::ui
