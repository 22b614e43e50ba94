#include "ui/app/app_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <fontconfig/fontconfig.h>

#include <cstdio>

namespace kalmoren::ui {

namespace {

const QString laidOutFor = QStringLiteral("IPAPGothic");
constexpr char fontPackage[] = "fonts-ipafont-gothic";

// The family fontconfig picks for Japanese text: the one Qt falls back to for
// kana. Empty when no installed font has Japanese characters.
QString japaneseFamily()
{
    if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        return {};
    QTextLayout layout(QStringLiteral("ひらがなカタカナ"), QApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.front().rawFont().familyName();
}

void warn(const QString& line)
{
    std::fputs(("Kalmoren: " + line + '\n').toLocal8Bit().constData(), stderr);
}

} // namespace

std::jthread readFontSetupMeanwhile()
{
    // Qt's own first call then finds the setup read.
    return std::jthread([] { FcInit(); });
}

void applyApplicationFont()
{
    QFont font = QApplication::font();
    // Asked for by name: fontconfig would pick the fixed-pitch IPAGothic for
    // Japanese text.
    QString family = laidOutFor;
    if (!QFontDatabase::hasFamily(laidOutFor)) {
        family = japaneseFamily();
        if (family.isEmpty())
            warn(QString("no installed font has Japanese characters, so the window's texts cannot "
                         "show; install the Debian package %1")
                     .arg(fontPackage));
        else
            warn(QString("%1, the font the window is laid out for, is missing (Debian package "
                         "%2); the window uses %3 instead")
                     .arg(laidOutFor, fontPackage, family));
    }
    if (!family.isEmpty())
        font.setFamilies({family});
    font.setPointSizeF(9);
    QApplication::setFont(font);
}

} // namespace kalmoren::ui
