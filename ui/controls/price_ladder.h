#pragma once

#include <QFrame>
#include <QString>

#include <vector>

class QLabel;

namespace kalmoren::ui {

// One row of a price ladder: a price and the yield shown at it; the marked
// row is the answer.
struct LadderRow {
    QString price;
    QString yield;
    bool marked = false;
};

// A price ladder: light yellow and sunken as a result label, a fixed number of
// rows, each a price and its yield right-aligned in two columns. The marked
// row carries a "▶" before it and is set in bold, so that it stands out
// without colour; a screen reader reads it as the answer. Empty at start; no
// Tab stop.
class PriceLadder final : public QFrame {
    Q_OBJECT

public:
    // Built at its final size, which its rows divide evenly.
    PriceLadder(QWidget* parent, const QRect& place, int rows, double points);

    // Shows the rows from the top; rows beyond them stay empty.
    void setRows(const std::vector<LadderRow>& rows);
    void clear() { setRows({}); }

    // The rows as shown, for the tests: "▶ 98.50 2.335", empty rows left out.
    QStringList shownRows() const;

private:
    struct Row {
        QLabel* marker;
        QLabel* price;
        QLabel* yield;
    };
    std::vector<Row> rows_;
};

} // namespace kalmoren::ui
