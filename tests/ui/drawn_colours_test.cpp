// The colours the window is drawn in, read back from its pixels at every
// scale a desktop may use: each page with its backgrounds, panels, strips,
// boxes, outlines, captions, results and button faces, and the About box.
// Whole outlines and borders that close on their backgrounds are checked
// here too, since fractional scales are where they break.
#include "window_pictures.h"

#include "ui/controls/twips.h"

#include <QApplication>
#include <QJsonArray>
#include <QPalette>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using kalmoren::ui::TwipsRect;
using kalmoren::ui_test::fromPng;
using kalmoren::ui_test::windowsAt;

const char* const scales[] = {"1", "1.25", "1.5", "1.75", "2"};

const QColor grey{0xC0, 0xC0, 0xC0};
const QColor navy{0x00, 0x00, 0x80};
const QColor lightBlue{0x80, 0x80, 0xFF};
const QColor pink{0xFF, 0x80, 0x80};
const QColor olive{0x80, 0x80, 0x00};
const QColor lightYellow{0xFF, 0xFF, 0xC0};
const QColor red{0xFF, 0x00, 0x00};
const QColor yellow{0xFF, 0xFF, 0x00};
const QColor black{0x00, 0x00, 0x00};
const QColor blue{0x00, 0x00, 0xFF};

// The pages in tab order, by their containers; the About box after them.
const char* const containers[] = {"Picture4", "Picture5", "Picture7", "Picture1"};
constexpr int aboutBox = 4;

// A place on a page (or in the About box), in twips from the inside corner of
// its sunken border. Negative places lie outside the page, on the tab control.
struct Area {
    int page;
    const char* what;
    TwipsRect place;
};

// Filled areas: the point in the middle of the place shows the colour.
const struct Fill {
    Area area;
    QColor colour;
} fills[] = {
    // The tab control, left of and above every page.
    {{0, "tab control left of the page", {-120, 2400, 60, 60}}, grey},
    {{0, "tab control above the page", {4000, -120, 60, 60}}, grey},
    {{3, "tab control left of the page", {-120, 2400, 60, 60}}, grey},
    {{3, "tab control above the page", {4000, -120, 60, 60}}, grey},
    // What every page has: the navy background and the run button.
    {{0, "background", {6300, 1500, 240, 600}}, navy},
    {{1, "background", {6300, 1500, 240, 600}}, navy},
    {{2, "background", {6300, 1500, 240, 600}}, navy},
    {{3, "background", {6300, 1500, 240, 600}}, navy},
    {{0, "実行 face", {6950, 4260, 90, 255}}, lightYellow},
    {{1, "実行 face", {6950, 4260, 90, 255}}, lightYellow},
    {{2, "実行 face", {6950, 4260, 90, 255}}, lightYellow},
    {{3, "実行 face", {6950, 4260, 90, 255}}, lightYellow},
    {{3, "消去 face", {6950, 3660, 90, 255}}, grey},
    // 利付債
    {{0, "input panel", {180, 360, 240, 600}}, lightBlue},
    {{0, "period strip", {390, 2100, 60, 480}}, pink},
    {{0, "result panel", {180, 3720, 120, 600}}, lightBlue},
    {{0, "olive panel", {390, 3780, 60, 600}}, olive},
    {{0, "tiyokuri", {1860, 3900, 300, 255}}, lightYellow},
    {{0, "rimawari", {1860, 4500, 300, 255}}, lightYellow},
    // 一年以内割引債
    {{1, "input panel", {180, 1200, 240, 600}}, lightBlue},
    {{1, "inset box", {1860, 300, 240, 120}}, lightBlue},
    {{1, "zeibikigo1", {2940, 1740, 300, 255}}, lightYellow},
    {{1, "day strip", {390, 3300, 60, 480}}, pink},
    {{1, "result panel", {180, 4260, 120, 600}}, lightBlue},
    {{1, "olive panel", {390, 4380, 60, 480}}, olive},
    {{1, "rimawari1", {1860, 4500, 300, 255}}, lightYellow},
    // 一年超割引債
    {{2, "input panel", {180, 1200, 240, 600}}, lightBlue},
    {{2, "inset box", {1860, 300, 240, 120}}, lightBlue},
    {{2, "zeibikigo2", {2940, 1740, 300, 255}}, lightYellow},
    {{2, "period strip", {390, 3300, 60, 480}}, pink},
    {{2, "olive panel", {390, 4380, 60, 480}}, olive},
    {{2, "rimawari2", {1860, 4500, 300, 255}}, lightYellow},
    // 残存期間
    {{3, "start strip", {180, 180, 240, 480}}, lightBlue},
    {{3, "end strip", {180, 900, 240, 480}}, lightBlue},
    {{3, "result panel", {180, 2400, 120, 600}}, lightBlue},
    {{3, "day-count strip", {390, 1740, 60, 480}}, pink},
    {{3, "period strip", {390, 4380, 60, 480}}, pink},
    {{3, "inset box", {1860, 2940, 900, 180}}, lightBlue},
    {{3, "nisuu", {1860, 1860, 300, 255}}, lightYellow},
    {{3, "zanzon", {3180, 3660, 300, 255}}, lightYellow},
    {{3, "zanzonkikanText", {1860, 4500, 300, 255}}, lightYellow},
    // The About box, on its grey panel.
    {{aboutBox, "panel", {120, 780, 900, 240}}, grey},
    {{aboutBox, "link frame", {900, 1260, 300, 240}}, grey},
};

// Texts and pictures: some pixel in the place shows the colour, where the
// lettering covers it whole.
const struct Lettering {
    Area area;
    QColor colour;
} letterings[] = {
    {{0, "title image", {6600, 240, 1815, 855}}, yellow},
    {{1, "title image", {6600, 240, 1815, 855}}, yellow},
    {{2, "title image", {6600, 240, 1815, 855}}, yellow},
    {{0, "クーポン on light blue", {480, 360, 855, 255}}, red},
    {{0, "円 on light blue", {3960, 960, 375, 255}}, red},
    {{0, "残存期間 on pink", {480, 2280, 975, 255}}, black},
    {{0, "直利 on olive", {480, 3960, 975, 255}}, red},
    {{1, "購入価格 on light blue", {480, 600, 975, 255}}, red},
    {{1, "税率 in the inset box", {2040, 1200, 615, 255}}, red},
    {{1, "日数 on pink", {480, 3480, 975, 255}}, black},
    {{1, "利回り on olive", {480, 4560, 975, 255}}, red},
    {{2, "残存期間 on pink", {480, 3480, 975, 255}}, black},
    {{3, "計算開始日 on light blue", {480, 360, 1215, 255}}, red},
    {{3, "日数 on pink", {480, 1920, 735, 255}}, black},
    {{3, "年数 on light blue", {480, 2520, 855, 255}}, red},
    {{3, "年に変換 in the inset box", {2040, 3720, 975, 255}}, red},
    {{aboutBox, "title picture", {1080, 120, 3495, 495}}, olive},
    {{aboutBox, "link", {1320, 1320, 2895, 255}}, blue},
};

// Rectangle outlines, one pixel wide: drawn on each of the sides named.
enum Sides { allSides, topAndLeft };
const struct Outline {
    Area area;
    QColor colour;
    Sides sides = allSides;
} outlines[] = {
    {{0, "button column", {6645, 2760, 1695, 2055}}, red},
    {{1, "button column", {6645, 2760, 1695, 2055}}, red},
    {{2, "button column", {6645, 2760, 1695, 2055}}, red},
    {{3, "button column", {6645, 2760, 1695, 2055}}, red},
    {{0, "tax row", {360, 2760, 5655, 615}}, yellow},
    // In the inset box, 30 twips further in for the box's border.
    {{1, "tax and after-tax rows", {1950, 990, 3930, 1215}}, yellow},
    {{2, "tax and after-tax rows", {1950, 990, 3930, 1215}}, yellow},
    {{3, "year fraction row", {1920, 3480, 3855, 615}}, yellow},
    // Only the parts in the margin show, above and left of the input panel.
    {{1, "corner", {0, 0, 3615, 615}}, QColor(), topAndLeft},
    {{2, "corner", {0, 0, 1335, 375}}, QColor(), topAndLeft},
};

// One scale's pictures and where the places lie on them.
class Rendering {
public:
    explicit Rendering(const char* scale) : scale_(std::stod(scale))
    {
        const QJsonObject& windows = windowsAt(scale);
        const QJsonObject main = windows["Form1"].toObject();
        for (int page = 0; page < 4; ++page) {
            pictures_[page] = fromPng(main["pages"][page]);
            const QJsonValue place = main["controls"][containers[page]]["place"];
            // Inside the container's two-pixel sunken border.
            corners_[page] = QPoint(place[0].toInt() + 2, place[1].toInt() + 2);
            containers_[page] =
                QRect(place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt());
        }
        pictures_[aboutBox] = fromPng(windows["Form2"]["picture"]);
        // Inside the grey panel's sunken border.
        corners_[aboutBox] = QPoint(2, 2);
    }

    bool complete() const
    {
        for (const QImage& picture : pictures_)
            if (picture.isNull())
                return false;
        return true;
    }

    // The device pixel that shows the point, in twips from the page's corner.
    QPoint pixelAt(int page, double x, double y) const
    {
        const QPointF logical = QPointF(corners_[page]) + QPointF(x, y) / 15.0;
        return {int(std::floor(logical.x() * scale_)), int(std::floor(logical.y() * scale_))};
    }

    QColor colourAt(int page, QPoint pixel) const { return pictures_[page].pixelColor(pixel); }

    // The device pixels that show the logical pixel column or row at
    // `logical` (from the page's corner, in page direction), on the line
    // across it at `across`.
    std::vector<QColor> across(int page, Qt::Orientation line, int logical, double across) const
    {
        std::vector<QColor> colours;
        const QPoint corner = corners_[page];
        const int origin = line == Qt::Vertical ? corner.x() : corner.y();
        const int first = int(std::floor((origin + logical) * scale_));
        const int last = int(std::ceil((origin + logical + 1) * scale_)) - 1;
        for (int at = first; at <= last; ++at) {
            const int other = int(std::floor(
                ((line == Qt::Vertical ? corner.y() : corner.x()) + across / 15.0) * scale_));
            colours.push_back(line == Qt::Vertical ? colourAt(page, {at, other})
                                                   : colourAt(page, {other, at}));
        }
        return colours;
    }

    // Across each side of the page container's border, two logical pixels
    // wide, on a line through the side's middle: the colour four pixels
    // outside the container, and the device pixels wholly inside the border.
    struct BorderSide {
        QColor outside;
        std::vector<QColor> inside;
    };
    std::vector<BorderSide> borderSides(int page) const
    {
        const QRect box = containers_[page];
        const QImage& picture = pictures_[page];
        const auto device = [&](double logical) { return int(std::floor(logical * scale_)); };
        const int middleX = device(box.center().x() + 0.5);
        const int middleY = device(box.center().y() + 0.5);
        const auto side = [&](Qt::Orientation line, int from, int outside) {
            const auto pixel = [&](int at) {
                return line == Qt::Vertical ? picture.pixelColor(at, middleY)
                                            : picture.pixelColor(middleX, at);
            };
            BorderSide found{pixel(device(outside + 0.5)), {}};
            for (int at = int(std::ceil(from * scale_)); at + 1 <= (from + 2) * scale_; ++at)
                found.inside.push_back(pixel(at));
            return found;
        };
        return {side(Qt::Vertical, box.left(), box.left() - 4),
                side(Qt::Vertical, box.right() - 1, box.right() + 4),
                side(Qt::Horizontal, box.top(), box.top() - 4),
                side(Qt::Horizontal, box.bottom() - 1, box.bottom() + 4)};
    }

private:
    double scale_;
    QImage pictures_[5];
    QPoint corners_[5];
    QRect containers_[4];
};

std::string described(const QColor& colour)
{
    return colour.name().toStdString();
}

std::string where(const Area& area)
{
    const char* const names[] = {"利付債", "一年以内割引債", "一年超割引債", "残存期間",
                                 "About box"};
    return std::string(names[area.page]) + ": " + area.what;
}

TEST(DrawnColours, EveryAreaShowsItsColourAtEveryScale)
{
    for (const char* scale : scales) {
        SCOPED_TRACE(std::string("scale ") + scale);
        const Rendering rendering(scale);
        ASSERT_TRUE(rendering.complete());

        for (const Fill& fill : fills) {
            const TwipsRect& place = fill.area.place;
            const QPoint pixel = rendering.pixelAt(fill.area.page, place.x + place.width / 2.0,
                                                   place.y + place.height / 2.0);
            EXPECT_EQ(described(rendering.colourAt(fill.area.page, pixel)), described(fill.colour))
                << where(fill.area);
        }

        for (const Lettering& lettering : letterings) {
            const TwipsRect& place = lettering.area.place;
            const QPoint from = rendering.pixelAt(lettering.area.page, place.x, place.y);
            const QPoint to = rendering.pixelAt(lettering.area.page, place.x + place.width,
                                                place.y + place.height);
            bool shown = false;
            for (int y = from.y(); y < to.y() && !shown; ++y)
                for (int x = from.x(); x < to.x() && !shown; ++x)
                    shown = rendering.colourAt(lettering.area.page, {x, y}) == lettering.colour;
            EXPECT_TRUE(shown) << where(lettering.area) << " in " << described(lettering.colour);
        }
    }
}

TEST(DrawnColours, OutlinesAreWholeAtEveryScale)
{
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    for (const char* scale : scales) {
        SCOPED_TRACE(std::string("scale ") + scale);
        const Rendering rendering(scale);
        ASSERT_TRUE(rendering.complete());

        for (const Outline& outline : outlines) {
            const QColor colour = outline.colour.isValid() ? outline.colour : windowText;
            const QRect edges = outline.area.place.pixels();
            const double middleX = outline.area.place.x + outline.area.place.width / 2.0;
            const double middleY = outline.area.place.y + outline.area.place.height / 2.0;
            const struct {
                const char* name;
                Qt::Orientation line;
                int at;
                double across;
                bool checked;
            } sides[] = {
                {"left", Qt::Vertical, edges.left(), middleY, true},
                {"top", Qt::Horizontal, edges.top(), middleX, true},
                {"right", Qt::Vertical, edges.right(), middleY, outline.sides == allSides},
                {"bottom", Qt::Horizontal, edges.bottom(), middleX, outline.sides == allSides},
            };
            for (const auto& side : sides) {
                if (!side.checked)
                    continue;
                const std::vector<QColor> shown =
                    rendering.across(outline.area.page, side.line, side.at, side.across);
                EXPECT_TRUE(std::find(shown.begin(), shown.end(), colour) != shown.end())
                    << where(outline.area) << ": no " << side.name << " side";
            }
        }

        // Between a page's sunken border and its navy background no pixel
        // of the tab control shows through.
        for (int page = 0; page < 4; ++page)
            for (const auto& side : rendering.borderSides(page))
                for (const QColor& colour : side.inside)
                    EXPECT_NE(described(colour), described(side.outside))
                        << containers[page] << ": the tab control shows inside the page's border";
    }
}

} // namespace
