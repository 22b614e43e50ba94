#pragma once

#include <QLabel>

namespace kalmoren::ui {

// A result label, set up by makeResult. Its text can be selected and copied,
// with Ctrl+C or from its context menu. A screen reader calls it by its row's
// caption and unit (its accessible name, "利回り ％") and reads what it shows as
// its value and text ("2.335"); Qt's own label interface would speak the text
// in place of the name.
class ResultLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ResultLabel(QWidget* parent);

protected:
    // "コピー" and "すべて選択". Qt's labels offer a context menu over links only.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Ctrl+C copies as the menu does.
    void keyPressEvent(QKeyEvent* event) override;
    // A double-click selects the whole number ("2.030", not "030").
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // As plain text, so that a report takes the digits without the label's
    // font and colours.
    void copySelection();
    void selectAll();
};

} // namespace kalmoren::ui
