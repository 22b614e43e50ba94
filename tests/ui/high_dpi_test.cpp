// At twice the scale the main window and the About box are twice as large in
// device pixels, every named control keeps its place, and text and pictures
// are drawn at the finer density rather than blown up. Qt reads the scale
// factor only as a program starts, so the windows are laid out in two
// processes of their own, one per factor, and compared.
#include "window_pictures.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using kalmoren::ui_test::fromPng;
using kalmoren::ui_test::windowsAt;

QJsonArray doubled(const QJsonValue& size)
{
    return {2 * size[0].toInt(), 2 * size[1].toInt()};
}

// The share of pixels in which the picture drawn at twice the density differs
// from the picture drawn at single density, blown up: none for a bitmap
// scaled up, many for text and vectors drawn anew.
double shareDrawnAnew(const QImage& single, const QImage& twice)
{
    const QImage blownUp = single.scaled(single.size() * 2, Qt::IgnoreAspectRatio);
    if (blownUp.size() != twice.size())
        return 0;
    int different = 0;
    for (int y = 0; y < twice.height(); ++y)
        for (int x = 0; x < twice.width(); ++x)
            different += blownUp.pixel(x, y) != twice.pixel(x, y);
    return double(different) / (twice.width() * twice.height());
}

TEST(HighDpi, EveryNamedControlKeepsItsPlaceAndEveryPictureIsSharpAtTwiceTheScale)
{
    const QJsonObject single = windowsAt("1");
    const QJsonObject twice = windowsAt("2");
    ASSERT_EQ(single.keys(), QStringList({"Form1", "Form2"}));
    ASSERT_EQ(twice.keys(), single.keys());

    for (const QString& name : single.keys()) {
        SCOPED_TRACE(name.toStdString());
        const QJsonObject atOne = single[name].toObject();
        const QJsonObject atTwo = twice[name].toObject();
        EXPECT_EQ(atTwo["size"], atOne["size"]) << "in device-independent pixels";
        EXPECT_EQ(atTwo["pixels"], doubled(atOne["pixels"]));

        const QJsonObject controls = atOne["controls"].toObject();
        EXPECT_EQ(atTwo["controls"].toObject().keys(), controls.keys());
        for (auto control = controls.begin(); control != controls.end(); ++control) {
            SCOPED_TRACE(control.key().toStdString());
            const QJsonValue one = control.value();
            const QJsonValue two = atTwo["controls"][control.key()];
            EXPECT_EQ(two["place"], one["place"]);
            EXPECT_EQ(two["pixels"], doubled(one["pixels"]));
        }

        // A blown-up bitmap matches in every pixel. (The icon's blocks lie on
        // whole pixels: only its fine strokes show the difference.)
        EXPECT_GT(shareDrawnAnew(fromPng(atOne["picture"]), fromPng(atTwo["picture"])), 0.0)
            << "the window's text is blown up";
        const QJsonArray pictures = atOne["svgPictures"].toArray();
        EXPECT_FALSE(pictures.isEmpty());
        ASSERT_EQ(atTwo["svgPictures"].toArray().size(), pictures.size());
        for (qsizetype i = 0; i < pictures.size(); ++i)
            EXPECT_GT(shareDrawnAnew(fromPng(pictures[i]), fromPng(atTwo["svgPictures"][i])), 0.0)
                << "picture " << i << " is blown up";
    }
    for (const char* name : {"SSTab1", "Picture1", "txtRate", "zeibikigo2", "Combo8", "Command22"})
        EXPECT_TRUE(single["Form1"]["controls"].toObject().contains(name)) << name;
    for (const char* name : {"Frame1", "Label1", "Command1"})
        EXPECT_TRUE(single["Form2"]["controls"].toObject().contains(name)) << name;
}

} // namespace
