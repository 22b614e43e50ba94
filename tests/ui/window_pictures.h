#pragma once

#include <QImage>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

namespace kalmoren::ui_test {

// The main window and the About box as kalmoren_geometry_dump reports them at
// the scale factor ("1.5"), on this binary's own platform (offscreen unless
// its caller chose another): an object per window name. Qt reads the factor
// only as a program starts, so each factor is laid out in a process of its
// own, once per test run. Empty, with a test failure, if the dump failed.
const QJsonObject& windowsAt(const char* scaleFactor);

// What the dump prints when run with the environment changed as given
// ("NAME=value"): its report, and the lines it writes to standard error.
struct Dump {
    QJsonObject report;
    QStringList errorLines;
};
Dump runDump(const QStringList& settings);

// A picture of the dump, in 32-bit RGB.
QImage fromPng(const QJsonValue& base64);

} // namespace kalmoren::ui_test
