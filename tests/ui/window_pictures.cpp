/*
 * Runs the geometry dump program in a child process and reads back what it prints. runDump gives
 * the child this process's environment with its platform pinned and Qt's scaling variables
 * removed, adds the given settings, and then parses standard output as JSON and standard error as
 * lines. windowsAt calls it once per scale factor and keeps the "windows" object in a static map.
 * fromPng decodes one base64 picture from such a report.
 */
#include "window_pictures.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kalmoren::ui_test {

Dump runDump(const QStringList& settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", QGuiApplication::platformName());
    // Removed so that scaling set in the caller's shell cannot add to the factor a test passes in.
    environment.remove("QT_SCALE_FACTOR");
    environment.remove("QT_SCREEN_SCALE_FACTORS");
    environment.remove("QT_ENABLE_HIGHDPI_SCALING");
    for (const QString& setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QProcess dump;
    dump.setProcessEnvironment(environment);
    dump.start(KALMOREN_GEOMETRY_DUMP, {});
    // A dump that runs over 30 s, crashes or exits with a nonzero code becomes a failure and an
    // empty Dump.
    if (!dump.waitForFinished(30000) || dump.exitStatus() != QProcess::NormalExit ||
        dump.exitCode() != 0) {
        ADD_FAILURE() << "the dump with " << settings.join(' ').toStdString()
                      << " failed: " << dump.readAllStandardError().toStdString();
        return {};
    }
    return {QJsonDocument::fromJson(dump.readAllStandardOutput()).object(),
            QString::fromLocal8Bit(dump.readAllStandardError()).split('\n', Qt::SkipEmptyParts)};
}

const QJsonObject& windowsAt(const char* scaleFactor)
{
    static std::map<std::string, QJsonObject> dumped;
    auto known = dumped.find(scaleFactor);
    if (known == dumped.end()) {
        const QJsonObject report = runDump({QString("QT_SCALE_FACTOR=") + scaleFactor}).report;
        if (!report.isEmpty()) {
            // With factor "1.5", the reported ratio must be 1.5.
            EXPECT_EQ(report["devicePixelRatio"].toDouble(), std::stod(scaleFactor));
        }
        // A failed dump caches an empty object too, so later calls with the same factor do not
        // rerun the dump.
        known = dumped.emplace(scaleFactor, report["windows"].toObject()).first;
    }
    return known->second;
}

QImage fromPng(const QJsonValue& base64)
{
    return QImage::fromData(QByteArray::fromBase64(base64.toString().toLatin1()), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace kalmoren::ui_test
