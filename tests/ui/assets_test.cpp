/*
 * Checks the program's SVG assets on their own, then the title picture on the bond pages through
 * the window fixture. An asset's declared size must match its SVG's default size, and renderAsset
 * at density 2 must give twice the pixels at the same device-independent size. Colour probes read
 * a pixel the SVG source fixes, so a wrong file or a blurred scaling shows up as a wrong colour.
 */
#include "window_fixture.h"

#include "ui/controls/assets.h"
#include "ui/controls/svg_picture.h"

#include <QIcon>
#include <QImage>
#include <QSvgRenderer>

using namespace kalmoren::ui;
using kalmoren::ui_test::WindowTest;

namespace {

// Each asset's size and a point whose colour its SVG source gives.
TEST(Assets, EachLoadsAtItsSizeAndDrawsSharpAtTwiceTheDensity)
{
    const struct {
        const char* name;
        Asset asset;
        QSize size;
        QPoint probe;
        QColor colour;
    } cases[] = {
        {"icon", assets::icon, {32, 32}, {2, 2}, QColor(0xFF, 0x00, 0x00)},
        {"page title", assets::pageTitle, {121, 52}, {2, 2}, QColor(0x00, 0x00, 0x80)},
        {"About title", assets::aboutTitle, {236, 33}, {2, 2}, QColor(0xC0, 0xC0, 0xC0)},
        {"hand cursor", assets::handCursor, {32, 32}, {13, 20}, QColor(0xFF, 0xFF, 0xFF)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.asset.size, c.size);
        QSvgRenderer source{QString(c.asset.path)};
        ASSERT_TRUE(source.isValid());
        EXPECT_EQ(source.defaultSize(), c.size);

        const QImage image = renderAsset(c.asset, 2).toImage();
        EXPECT_EQ(image.size(), c.size * 2);
        EXPECT_EQ(image.deviceIndependentSize(), QSizeF(c.size));
        // At density 2 the logical point (2, 2) covers device pixels (4, 4) to (5, 5); adding (1,
        // 1) reads (5, 5), away from the edge that smoothing could blend.
        EXPECT_EQ(image.pixelColor(c.probe * 2 + QPoint(1, 1)), c.colour);
    }
}

TEST(Assets, TheHotSpotIsOnTheFingertip)
{
    const QImage hand = renderAsset(assets::handCursor, 1).toImage();
    EXPECT_EQ(assets::handHotSpot, QPoint(13, 9));
    EXPECT_GT(hand.pixelColor(13, 9).alpha(), 128) << "on the hand";
    // Two rows above the hot spot is clear, so the hot spot lies at the hand's top edge.
    EXPECT_EQ(hand.pixelColor(13, 7).alpha(), 0) << "nothing above the fingertip";
}

TEST(Assets, TheProgramIconComesInDesktopSizes)
{
    const QIcon icon = programIcon();
    for (const int pixels : {16, 32, 48, 64}) {
        SCOPED_TRACE(pixels);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(pixels, pixels)));
        const QImage image = icon.pixmap(QSize(pixels, pixels), 1).toImage();
        EXPECT_EQ(image.size(), QSize(pixels, pixels));
        // The top left block is red at every size.
        EXPECT_EQ(image.pixelColor(pixels / 8, pixels / 8), QColor(0xFF, 0x00, 0x00));
    }
}

using TitlePictureTest = WindowTest;

TEST_F(TitlePictureTest, TheBondPagesShowTheTitlePicture)
{
    const struct {
        const char* page;
        int pictures;
    } cases[] = {{"Picture4", 1}, {"Picture5", 1}, {"Picture7", 1}, {"Picture1", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const QList<SvgPicture*> pictures = find(c.page)->findChildren<SvgPicture*>();
        ASSERT_EQ(pictures.size(), c.pictures);
        // The calendar page has no title picture, so only the count of none is checked.
        if (c.pictures == 0)
            continue;
        // 1815 × 855 twips at (6600, 240), the picture at its top left.
        EXPECT_EQ(pictures[0]->geometry(), QRect(440, 16, 121, 57));
        // At 15 twips to the pixel, 855 / 15 = 57, so the 57-pixel-tall control holds a
        // 52-pixel-tall picture; likewise 1815 / 15 = 121, 6600 / 15 = 440 and 240 / 15 = 16.
        EXPECT_EQ(pictures[0]->pictureSize(), QSize(121, 52));
    }
}

} // namespace
