#include "ui/window/tab_frame.h"

#include "ui/controls/controls.h"
#include "ui/controls/page_style.h"
#include "ui/controls/twips.h"

#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

#include <algorithm>

namespace kalmoren::ui {

namespace {

// The tabs, of equal width, fill the row, however long their captions. Five
// tabs leave "一年以内割引債" barely its own width: the caption is centred on
// the whole tab, not inside the style's padding, which would cut it.
class EvenTabBar final : public QTabBar {
public:
    EvenTabBar(int rowHeight, QWidget* parent) : QTabBar(parent), rowHeight_(rowHeight) {}

protected:
    QSize tabSizeHint(int) const override
    {
        return {width() / std::max(count(), 1), pixels(rowHeight_)};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        // The current tab last, over its neighbours, as the style draws it.
        for (int index = 0; index < count(); ++index)
            if (index != currentIndex())
                paintTab(painter, index);
        if (currentIndex() >= 0)
            paintTab(painter, currentIndex());
    }

private:
    void paintTab(QStylePainter& painter, int index) const
    {
        QStyleOptionTab tab;
        initStyleOption(&tab, index);
        const QString caption = tab.text;
        const QRect styleText = style()->subElementRect(QStyle::SE_TabBarTabText, &tab, this);
        tab.text.clear();
        painter.drawControl(QStyle::CE_TabBarTabShape, tab);
        const QRect text(tab.rect.left(), styleText.top(), tab.rect.width(), styleText.height());
        painter.drawItemText(text, Qt::AlignCenter | Qt::TextShowMnemonic, tab.palette,
                             tab.state & QStyle::State_Enabled, caption, QPalette::WindowText);
    }

    int rowHeight_;
};

} // namespace

TabFrame::TabFrame(int rowHeight, const forms::Place& pagePlace, QWidget* parent)
    : QWidget(parent), rowHeight_(rowHeight), pagePlace_{pagePlace.x, pagePlace.y, pagePlace.width,
                                                         pagePlace.height},
      bar_(new EvenTabBar(rowHeight, this))
{
    bar_->setFont(fontOfSize(points::caption));
    bar_->setDrawBase(false);
    bar_->setUsesScrollButtons(false);
    bar_->setElideMode(Qt::ElideNone);
    connect(bar_, &QTabBar::currentChanged, this, &TabFrame::showPage);
}

void TabFrame::addPage(const QString& caption, QWidget* page)
{
    page->setParent(this);
    page->setGeometry(pagePlace_.pixels());
    pages_.push_back(page);
    bar_->addTab(caption);
    showPage(bar_->currentIndex());
}

void TabFrame::showPage(int index)
{
    for (std::size_t i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(static_cast<int>(i) == index);
}

void TabFrame::resizeEvent(QResizeEvent*)
{
    bar_->setGeometry(0, 0, width(), pixels(rowHeight_));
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
