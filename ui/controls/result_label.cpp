#include "ui/controls/result_label.h"

#include "ui/controls/accessible_interface.h"
#include "ui/controls/controls.h"
#include "ui/controls/page_style.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace kalmoren::ui {

namespace {

// Results shrink in quarter points down to this size and no further.
constexpr double smallestPoints = 6;
constexpr double step = 0.25;

class ResultAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ResultAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The name and description are the widget's own (caption and unit,
    // tooltip); the value is what the label shows.
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? shown() : QAccessibleWidget::text(kind);
    }

    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }

    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && label()->hasSelectedText()) {
            *start = label()->selectionStart();
            *end = *start + int(label()->selectedText().size());
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { label()->setSelection(0, 0); }
    void setSelection(int, int start, int end) override
    {
        label()->setSelection(start, end - start);
    }

    // A label has no caret, nothing to scroll and no formatting; where it
    // draws a character it does not tell.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    QString shown() const { return label()->text(); }
};

} // namespace

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent)
{
    useAccessibleInterface<ResultLabel, ResultAccessible>();
    setFont(fontOfSize(points::entry));
}

void ResultLabel::setResult(const QString& text)
{
    setFont(fontOfSize(fittingPoints(text)));
    setText(text);
}

double ResultLabel::fittingPoints(const QString& text) const
{
    // A framed label keeps half an "x" clear of the frame at the side its
    // text is aligned to, in the font it draws with.
    const int inside = contentsRect().width() - 2 * margin();
    for (double size = points::entry; size > smallestPoints; size -= step) {
        const QFont font = fontOfSize(size);
        const int indent = QFontMetrics(font).horizontalAdvance(u'x') / 2;
        if (QFontMetricsF(font).horizontalAdvance(text) <= inside - indent)
            return size;
    }
    return smallestPoints;
}

void ResultLabel::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction("コピー(&C)");
    copy->setObjectName("edit-copy");
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(hasSelectedText());
    connect(copy, &QAction::triggered, this, &ResultLabel::copySelection);
    QAction* all = menu->addAction("すべて選択(&A)");
    all->setObjectName("select-all");
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!text().isEmpty());
    connect(all, &QAction::triggered, this, &ResultLabel::selectAll);
    menu->popup(event->globalPos());
    event->accept();
}

void ResultLabel::keyPressEvent(QKeyEvent* event)
{
    if (event != QKeySequence::Copy) {
        QLabel::keyPressEvent(event);
        return;
    }
    copySelection();
    event->accept();
}

void ResultLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    selectAll();
    // As a selection made by dragging, for the middle button to paste.
    if (QClipboard* clipboard = QApplication::clipboard(); clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
    event->accept();
}

void ResultLabel::copySelection()
{
    QApplication::clipboard()->setText(selectedText());
}

void ResultLabel::selectAll()
{
    setSelection(0, int(text().size()));
}

} // namespace kalmoren::ui
