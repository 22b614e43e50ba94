// The colours the window is drawn in, read back from its pixels at every
// scale a desktop may use: each page with its backgrounds, panels, strips,
// boxes, outlines, captions, results and button faces, and the About box.
// Whole outlines and borders that close on their backgrounds are checked
// here too, since fractional scales are where they break.
#include "colour_samples.h"
#include "window_pictures.h"

#include <QApplication>
#include <QJsonArray>
#include <QPalette>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace kalmoren::ui_test;

const char* const scales[] = {"1", "1.25", "1.5", "1.75", "2"};

// One scale's pictures and where the places lie on them.
class Rendering {
public:
    explicit Rendering(const char* scale) : scale_(std::stod(scale))
    {
        const QJsonObject& windows = windowsAt(scale);
        const QJsonObject main = windows["Form1"].toObject();
        for (int page = 0; page < pageCount; ++page) {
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
    QImage pictures_[pageCount + 1];
    QPoint corners_[pageCount + 1];
    QRect containers_[pageCount];
};

std::string described(const QColor& colour)
{
    return colour.name().toStdString();
}

std::string where(const Area& area)
{
    return std::string(placeNames[area.page]) + ": " + area.what;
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
        for (int page = 0; page < pageCount; ++page)
            for (const auto& side : rendering.borderSides(page))
                for (const QColor& colour : side.inside)
                    EXPECT_NE(described(colour), described(side.outside))
                        << containers[page] << ": the tab control shows inside the page's border";
    }
}

} // namespace
