// At twice the scale the window is twice as large in device pixels and every
// named control keeps its place: Qt reads the scale factor only as a program
// starts, so the window is laid out in two processes of its own, one per
// factor, and their geometry compared.
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The window's geometry as the dump reports it at the scale factor, on this
// binary's own platform (offscreen unless its caller chose another).
QJsonObject geometryAt(const char* scaleFactor)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", QGuiApplication::platformName());
    environment.insert("QT_SCALE_FACTOR", scaleFactor);
    environment.remove("QT_SCREEN_SCALE_FACTORS");
    environment.remove("QT_ENABLE_HIGHDPI_SCALING");
    QProcess dump;
    dump.setProcessEnvironment(environment);
    dump.start(KALMOREN_GEOMETRY_DUMP, {});
    if (!dump.waitForFinished(30000) || dump.exitStatus() != QProcess::NormalExit ||
        dump.exitCode() != 0) {
        ADD_FAILURE() << "the dump at scale " << scaleFactor
                      << " failed: " << dump.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(dump.readAllStandardOutput()).object();
}

QJsonArray doubled(const QJsonArray& size)
{
    return {2 * size[0].toInt(), 2 * size[1].toInt()};
}

TEST(HighDpi, EveryNamedControlKeepsItsPlaceAtTwiceTheScale)
{
    const QJsonObject single = geometryAt("1");
    const QJsonObject twice = geometryAt("2");
    ASSERT_FALSE(single.isEmpty());
    ASSERT_FALSE(twice.isEmpty());
    EXPECT_EQ(single["devicePixelRatio"].toDouble(), 1.0);
    EXPECT_EQ(twice["devicePixelRatio"].toDouble(), 2.0);
    EXPECT_EQ(twice["window"], single["window"]) << "in device-independent pixels";
    EXPECT_EQ(twice["windowPixels"], doubled(single["windowPixels"].toArray()));

    const QJsonObject controls = single["controls"].toObject();
    EXPECT_EQ(twice["controls"].toObject().keys(), controls.keys());
    for (const char* name :
         {"SSTab1", "Picture1", "txtRate", "zeibikigo2", "Combo8", "Command22", "zanzonkikanText"})
        EXPECT_TRUE(controls.contains(name)) << name;
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        SCOPED_TRACE(control.key().toStdString());
        const QJsonObject atOne = control.value().toObject();
        const QJsonObject atTwo = twice["controls"][control.key()].toObject();
        EXPECT_EQ(atTwo["place"], atOne["place"]);
        EXPECT_EQ(atTwo["pixels"], doubled(atOne["pixels"].toArray()));
    }
}

} // namespace
