#pragma once

#include <QLabel>

namespace kalmoren::ui {

// A result label, set up by makeResult. It shows every result whole: one too
// wide for the label is drawn in a smaller size until it fits. Its text can
// be selected and copied, whole, with Ctrl+C or from its context menu. A
// screen reader calls it by its row's caption and unit (its accessible name,
// "利回り ％") and reads what it shows as its value and text ("2.335"); Qt's own
// label interface would speak the text in place of the name.
class ResultLabel final : public QLabel {
    Q_OBJECT

public:
    // Empty; results are drawn in the entry fields' type size where they fit.
    explicit ResultLabel(QWidget* parent);

    // Shows the result in the label's type size, or in the largest smaller
    // one, in quarter points, in which the whole text fits; never below a
    // size still legible (a pasted number of a hundred digits is cut).
    void setResult(const QString& text);

protected:
    // "コピー" and "すべて選択". Qt's labels offer a context menu over links only.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Ctrl+C copies as the menu does.
    void keyPressEvent(QKeyEvent* event) override;
    // A double-click selects the whole number ("2.030", not "030").
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The largest size for the text, at most the label's own.
    double fittingPoints(const QString& text) const;

    // As plain text, so that a report takes the digits without the label's
    // font and colours.
    void copySelection();
    void selectAll();
};

} // namespace kalmoren::ui
