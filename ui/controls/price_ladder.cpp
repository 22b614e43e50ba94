/*
 * Lays out a sunken result-coloured frame as a fixed stack of rows, each three child labels
 * (marker, price, yield) placed in columns cut from the frame's contents rect. The constructor
 * fixes the row count in rows_. setRows then fills the rows from the top, blanks the rest and sets
 * the marked one in bold with a sign. shownRows reads the labels back as space-joined text,
 * skipping rows with nothing in them.
 */
#include "ui/controls/price_ladder.h"

#include "ui/controls/controls.h"
#include "ui/controls/page_style.h"
#include "ui/controls/panels.h"

#include <QLabel>

namespace kalmoren::ui {

namespace {

// Put in the marker cell of the marked row only; other rows get an empty string.
const QString answerSign = QStringLiteral("▶");

// Each cell is a child of parent, so the frame deletes it. Whatever alignment the caller passes,
// the text is also centred vertically.
QLabel* cell(QWidget* parent, const QRect& place, Qt::Alignment alignment, double points)
{
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFont(fontOfSize(points));
    return label;
}

} // namespace

PriceLadder::PriceLadder(QWidget* parent, const QRect& place, int rows, double points)
    : QFrame(parent)
{
    setGeometry(place);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    paintBackground(this, colours::result);
    const QRect inside = contentsRect();
    // The sign's column, then the price's and the yield's, each right-aligned
    // so that the decimals line up.
    const int sign = inside.width() * 3 / 20;
    // The sign takes 3/20 of the width, the price 9/20 and the yield the rest. With an inner width
    // of 200 the columns are 30, 90 and 80 wide, less the gap.
    const int price = inside.width() * 9 / 20;
    // The marker keeps this gap from the left edge; price and yield keep it from the right end of
    // their columns, where their right-aligned digits end.
    const int gap = 4;
    for (int row = 0; row < rows; ++row) {
        // Edges are taken from the running fraction, so each row's bottom is the next row's top.
        // With a height of 100 and 3 rows the tops are 0, 33 and 66, and the last row is 34 high.
        const int top = inside.top() + inside.height() * row / rows;
        const int bottom = inside.top() + inside.height() * (row + 1) / rows;
        const auto column = [&](int left, int width) {
            return QRect(inside.left() + left, top, width, bottom - top);
        };
        // Pushed in the order of Row's fields: marker, price, yield.
        rows_.push_back({cell(this, column(gap, sign - gap), Qt::AlignLeft, points),
                         cell(this, column(sign, price - gap), Qt::AlignRight, points),
                         cell(this, column(sign + price, inside.width() - sign - price - gap),
                              Qt::AlignRight, points)});
    }
}

void PriceLadder::setRows(const std::vector<LadderRow>& rows)
{
    // Runs over the built rows, not the given ones. Given rows past the count are dropped, and
    // built rows past the given ones show an empty, unmarked LadderRow.
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const Row& row = rows_[index];
        const LadderRow shown = index < rows.size() ? rows[index] : LadderRow{};
        row.marker->setText(shown.marked ? answerSign : QString());
        // Only the marked row's marker gets an accessible name; the others have theirs cleared.
        row.marker->setAccessibleName(shown.marked ? QStringLiteral("答え") : QString());
        row.price->setText(shown.price);
        row.yield->setText(shown.yield);
        // Bold is set or cleared on every cell on each call, so a row marked before loses its bold
        // when it is no longer marked.
        for (QLabel* label : {row.marker, row.price, row.yield}) {
            QFont font = label->font();
            font.setBold(shown.marked);
            label->setFont(font);
        }
    }
}

QStringList PriceLadder::shownRows() const
{
    QStringList shown;
    for (const Row& row : rows_) {
        // An unmarked row joins to " 98.50 2.335" and trims to "98.50 2.335"; a fully empty row
        // joins to two spaces, trims to nothing and is skipped.
        const QString text =
            QStringList{row.marker->text(), row.price->text(), row.yield->text()}.join(u' ');
        if (!text.trimmed().isEmpty())
            shown.append(text.trimmed());
    }
    return shown;
}

} // namespace kalmoren::ui
