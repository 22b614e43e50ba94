#include "ui/pages/page_frame.h"

#include "ui/app/services.h"
#include "ui/controls/controls.h"
#include "ui/controls/page_style.h"
#include "ui/controls/panels.h"
#include "ui/controls/title_image.h"

#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>

namespace kalmoren::ui {

namespace {

constexpr int columnX = 6910;
constexpr int buttonWidth = 1215;
constexpr int buttonHeight = 375;
constexpr TwipsRect columnOutline{6645, 2760, 1695, 2055};
constexpr TwipsRect titlePlace{6600, 240, 1815, 855};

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

PageFrame::PageFrame(Services& services, const PageLook& look, QWidget* parent)
    : QFrame(parent), services_(services), canvas_(new PageBackground(this))
{
    setObjectName(look.names.container);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Navy under the sunken border as well: at a fractional scale its lines
    // can leave a device pixel uncovered between them and the background,
    // which would show the tab control through as a light line.
    paintBackground(this, colours::page);
    paintBackground(canvas_, colours::page);
    canvas_->setToolTip(look.purpose);

    makeOutline(canvas_, columnOutline, colours::buttonOutline);
    const auto button = [this](const char* name, int y, const QString& caption,
                               const QString& tooltip, std::optional<QColor> face) {
        return makeButton(canvas_, name, {columnX, y, buttonWidth, buttonHeight}, caption, tooltip,
                          points::caption, face);
    };
    exit_ = button(look.names.exit, 3000, "終了", "ソフトを終了します。", std::nullopt);
    clear_ = button(look.names.clear, 3600, "消去", "全てのデータを消去します。", look.clearFace);
    run_ = button(look.names.run, 4200, "実行", "計算を実行します。", colours::runFace);
    connect(exit_, &QPushButton::clicked, this, &PageFrame::exitProgram);

    if (look.hasTitleImage)
        makeTitleImage(canvas_)->setGeometry(titlePlace.pixels());
}

void PageFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    fitInsideBorder(this, canvas_);
}

void PageFrame::exitProgram()
{
    services_.quit();
}

} // namespace kalmoren::ui
