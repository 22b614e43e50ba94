// The window's font where IPAPGothic is missing: fontconfig set up to hide
// fonts, in a process of its own (fontconfig reads its setup once), shows
// which font the window then uses and the one line the program says.
#include "window_pictures.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kalmoren::ui_test::runDump;

// A fontconfig setup: the system's, with the fonts the pattern matches hidden.
QString fontconfigHiding(const QDir& folder, const char* name, const QString& pattern)
{
    // Each setup file is named after `name` in the temporary folder, so the two setups this test
    // writes get separate paths and neither overwrites the other.
    const QString path = folder.filePath(QString(name) + ".conf");
    QFile file(path);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros need a function returning void; a
    // failed open is reported and the path is still returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The system's setup is included first, with ignore_missing so the file stays valid where it
    // is absent; the rejectfont rule then hides every font the pattern matches.
    const QString setup = "<?xml version=\"1.0\"?>\n"
                          "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                          "<fontconfig>\n"
                          "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                          "  <selectfont><rejectfont><pattern>" +
                          pattern +
                          "</pattern></rejectfont></selectfont>\n"
                          "</fontconfig>\n";
    file.write(setup.toUtf8());
    return path;
}

QStringList ownLines(const QStringList& lines)
{
    // Only the program's own lines, those starting "Kalmoren: ", count; any other error lines of
    // the run are ignored.
    return lines.filter(QRegularExpression("^Kalmoren: "));
}

TEST(Fonts, WithoutIPAPGothicFontconfigsJapaneseFontStandsInAndOneLineSaysSo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());

    // The run with the environment unchanged is the baseline: IPAPGothic is used and the program
    // says nothing.
    const auto usual = runDump({});
    EXPECT_EQ(usual.report["font"].toString(), "IPAPGothic");
    EXPECT_EQ(ownLines(usual.errorLines), QStringList()) << "no warning";

    // FONTCONFIG_FILE makes the child process's fontconfig read the setup that hides IPAPGothic by
    // family.
    const auto stoodIn =
        runDump({"FONTCONFIG_FILE=" +
                 fontconfigHiding(dir, "without-ipapgothic",
                                  "<patelt name=\"family\"><string>IPAPGothic</string></patelt>")});
    const QString family = stoodIn.report["font"].toString();
    EXPECT_NE(family, "IPAPGothic");
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
        << family.toStdString() << " has Japanese characters";
    // The warning names the family read from the report, so the program must say exactly this one
    // line.
    EXPECT_EQ(ownLines(stoodIn.errorLines),
              QStringList("Kalmoren: IPAPGothic, the font the window is laid out for, is missing "
                          "(Debian package fonts-ipafont-gothic); the window uses " +
                          family + " instead"));

    // Hiding every font whose lang includes ja leaves no Japanese font at all; only the warning
    // line is checked here, not the family.
    const auto none =
        runDump({"FONTCONFIG_FILE=" +
                 fontconfigHiding(dir, "without-japanese",
                                  "<patelt name=\"lang\"><string>ja</string></patelt>")});
    EXPECT_EQ(ownLines(none.errorLines),
              QStringList("Kalmoren: no installed font has Japanese characters, so the window's "
                          "texts cannot show; install the Debian package fonts-ipafont-gothic"));
}

} // namespace
