#include "ui/pages/page_frame.h"

#include "ui/app/services.h"
#include "ui/controls/controls.h"
#include "ui/controls/page_style.h"
#include "ui/controls/panels.h"

#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>

namespace kalmoren::ui {

namespace {

// The navy background names the page's purpose in its tooltip. A control on
// it without a tooltip of its own shows none, rather than the background's.
class PageBackground final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip &&
            childAt(static_cast<QHelpEvent*>(event)->pos()) != nullptr) {
            QToolTip::hideText();
            return true;
        }
        return QWidget::event(event);
    }
};

} // namespace

PageFrame::PageFrame(Services& services, const forms::Page& page, QWidget* parent)
    : QFrame(parent), services_(services), canvas_(new PageBackground(this)),
      tabCaption_(QString::fromStdString(page.tab)), role_(page.role),
      emptiedByClear_(page.emptiedByClear)
{
    setObjectName(QString::fromStdString(page.container));
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Navy under the sunken border as well: at a fractional scale its lines
    // can leave a device pixel uncovered between them and the background,
    // which would show the tab control through as a light line.
    paintBackground(this, colours::page);
    paintBackground(canvas_, colours::page);
    canvas_->setToolTip(QString::fromStdString(page.purpose));

    controls_.build(canvas_, page.controls);
    std::vector<QWidget*> tabOrder;
    for (const std::string& name : page.tabOrder)
        tabOrder.push_back(controls_.named(name));
    chainFocus(tabOrder);
    firstField_ = tabOrder.empty() ? nullptr : tabOrder.front();

    connect(controls_.withRole<QPushButton>("exit"), &QPushButton::clicked, this,
            &PageFrame::exitProgram);
    connect(controls_.withRole<QPushButton>("clear"), &QPushButton::clicked, this,
            &PageFrame::clearAll);
}

QPushButton* PageFrame::runButton() const
{
    return controls_.withRole<QPushButton>("run");
}

void PageFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    fitInsideBorder(this, canvas_);
}

void PageFrame::clearAll()
{
    for (const std::string& name : emptiedByClear_)
        controls_.empty(name);
    cleared();
}

void PageFrame::exitProgram()
{
    services_.quit();
}

} // namespace kalmoren::ui
