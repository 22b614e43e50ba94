// Every result is shown whole, however long: a text wider than its label is
// drawn in a smaller size until every digit fits, while ordinary results keep
// the labels' 14.25 pt.
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using kalmoren::ui_test::WindowTest;

namespace {

using LongResultsTest = WindowTest;

// The width in device pixels from the first to the last column that is not
// the background.
int inkWidth(const QImage& picture, const QColor& background)
{
    int first = picture.width();
    int last = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last - first + 1;
}

// Whether the label draws its whole text: as wide as the text comes out in
// the label's font when nothing cuts it.
bool drawnWhole(QLabel* label)
{
    const QColor background = label->palette().color(QPalette::Window);
    QImage shown = label->grab(label->contentsRect()).toImage();
    const qreal ratio = shown.devicePixelRatio();
    shown = shown.convertToFormat(QImage::Format_RGB32);

    QImage whole(QSize(1000, 100) * ratio, QImage::Format_RGB32);
    whole.setDevicePixelRatio(ratio);
    whole.fill(background);
    QPainter painter(&whole);
    painter.setFont(label->font());
    painter.drawText(QPointF(10, 50), label->text());
    painter.end();
    return std::abs(inkWidth(shown, background) - inkWidth(whole, background)) <= 1;
}

TEST_F(LongResultsTest, AResultTooWideForItsLabelIsDrawnSmallerAndWhole)
{
    const struct {
        const char* run;
        std::vector<std::pair<std::string, QString>> fields;
        const char* result;
        QString shown;
        bool smaller;
    } cases[] = {
        {"Command10",
         {{"txtRate", "2.0"},
          {"txtMoneykai", "98.5"},
          {"txtMoneyuri", "100"},
          {"zanzonkikan", "5"}},
         "rimawari",
         "2.335",
         false},
        {"Command10",
         {{"txtRate", "9999999"},
          {"txtMoneykai", ".000001"},
          {"txtMoneyuri", "999999"},
          {"zanzonkikan", "1"}},
         "tiyokuri",
         "999999900000000.0",
         true},
        {"Command10", {{"zanzonkikan", ".000001"}}, "rimawari", "100000899999800000000.0", true},
        {"Command10", {{"zanzonkikan", "1"}}, "rimawari", "1099999799999900.0", true},
        {"Command15",
         {{"txtMoneykai2", ".012"}, {"txtMoneyuri2", "999999"}, {"zanzonkikan2", "1.000001"}},
         "rimawari2",
         "9999805695.267",
         true},
        {"Command15", {}, "zeibikigo2", "0.01", false},
        {"Command15",
         {{"txtMoneykai2", "98"}, {"txtMoneyuri2", "100"}, {"zanzonkikan2", "2"}},
         "rimawari2",
         "1.015",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        if (!c.fields.empty()) {
            showPageOf(c.fields.front().first.c_str());
            fill(c.fields);
        }
        click(c.run);
        QLabel* result = label(c.result);
        ASSERT_EQ(result->text(), c.shown);
        EXPECT_TRUE(drawnWhole(result));
        if (c.smaller)
            EXPECT_LT(result->font().pointSizeF(), 14.25);
        else
            EXPECT_EQ(result->font().pointSizeF(), 14.25);

        result->setSelection(0, int(c.shown.size()));
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), c.shown) << "copied whole";
    }
}

} // namespace
