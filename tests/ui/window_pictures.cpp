#include "window_pictures.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kalmoren::ui_test {

namespace {

QJsonObject runDump(const char* scaleFactor)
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
    const QJsonObject report = QJsonDocument::fromJson(dump.readAllStandardOutput()).object();
    EXPECT_EQ(report["devicePixelRatio"].toDouble(), std::stod(scaleFactor));
    return report["windows"].toObject();
}

} // namespace

const QJsonObject& windowsAt(const char* scaleFactor)
{
    static std::map<std::string, QJsonObject> dumped;
    auto known = dumped.find(scaleFactor);
    if (known == dumped.end())
        known = dumped.emplace(scaleFactor, runDump(scaleFactor)).first;
    return known->second;
}

QImage fromPng(const QJsonValue& base64)
{
    return QImage::fromData(QByteArray::fromBase64(base64.toString().toLatin1()), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace kalmoren::ui_test
