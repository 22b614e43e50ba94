#include "ui/window/page_focus.h"

#include <QApplication>
#include <QTabBar>

namespace kalmoren::ui {

PageFocus::PageFocus(QTabBar& tabs, QObject* parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, &PageFocus::remember);
    connect(&tabs, &QTabBar::currentChanged, this, &PageFocus::enter);
}

void PageFocus::addPage(QWidget* page, QWidget* first)
{
    pages_.push_back({page, first, nullptr});
}

void PageFocus::remember(QWidget* before, QWidget* now)
{
    // When the page that holds the focus hides, Qt hands the focus on to some
    // other control; that is no choice of the user's.
    if (before != nullptr && !before->isVisible())
        return;
    // Fields and lists; a click on a button or a result leaves them be.
    if (now == nullptr || !(now->focusPolicy() & Qt::TabFocus))
        return;
    for (Page& page : pages_)
        if (page.page->isAncestorOf(now))
            page.last = now;
}

void PageFocus::enter(int index)
{
    if (index < 0 || std::size_t(index) >= pages_.size())
        return;
    const Page& page = pages_[std::size_t(index)];
    QWidget* target = page.last != nullptr ? page.last.data() : page.first;
    target->setFocus();
}

} // namespace kalmoren::ui
