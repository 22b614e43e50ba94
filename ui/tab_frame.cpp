#include "ui/tab_frame.h"

#include "ui/page_parts.h"
#include "ui/page_style.h"
#include "ui/twips.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace kalmoren::ui {

namespace {

// The tab row: about 295 twips (520 HIMETRIC) high.
constexpr int tabRowHeight = 295;
constexpr int tabsPerRow = 4;
// Every page container sits at this place on the tab control.
constexpr TwipsRect pagePlace{120, 390, 8745, 5220};

// Four tabs of equal width fill the row, however long their captions.
class EvenTabBar final : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int) const override { return {width() / tabsPerRow, pixels(tabRowHeight)}; }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

} // namespace

TabFrame::TabFrame(QWidget* parent) : QWidget(parent), bar_(new EvenTabBar(this))
{
    bar_->setFont(fontOfSize(points::caption));
    bar_->setDrawBase(false);
    bar_->setUsesScrollButtons(false);
    bar_->setElideMode(Qt::ElideNone);
    connect(bar_, &QTabBar::currentChanged, this, &TabFrame::showPage);
}

void TabFrame::addTab(const QString& caption)
{
    bar_->addTab(caption);
    pages_.push_back(nullptr);
}

void TabFrame::setPage(int index, QWidget* page)
{
    page->setParent(this);
    page->setGeometry(pagePlace.pixels());
    pages_.at(std::size_t(index)) = page;
    showPage(bar_->currentIndex());
}

void TabFrame::showPage(int index)
{
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i] != nullptr)
            pages_[i]->setVisible(static_cast<int>(i) == index);
}

void TabFrame::resizeEvent(QResizeEvent*)
{
    bar_->setGeometry(0, 0, width(), pixels(tabRowHeight));
}

void TabFrame::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame body;
    body.initFrom(this);
    body.rect = rect().adjusted(0, bar_->height() - 1, 0, 0);
    body.shape = QTabBar::RoundedNorth;
    body.tabBarSize = bar_->size();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, body);
    // The tab control is grey inside its frame line, where the style would
    // fill in a light shade of its own. The style draws the line one device
    // pixel wide at every scale, and at the bottom a pixel higher, above a
    // shadow of its own.
    const qreal line = 1 / devicePixelRatioF();
    painter.fillRect(QRectF(body.rect).adjusted(line, line, -line, -2), colours::form);
}

} // namespace kalmoren::ui
