// The window's 表計算ファイルを計算…: a book chosen and saved through the
// services comes out with the command line's bytes; a refused book, an
// unreadable one and an answer that cannot be written are told in the
// window's Japanese with nothing left behind; 中止 stops a long book while the
// window goes on answering events.
#include "tests/ui/window_fixture.h"
#include "ui/books/book_command.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>

namespace kalmoren::ui_test {

namespace {

using ui::AnswerFile;
using ui::BookEnding;
using ui::Notice;

const QString fixtures = QStringLiteral(KALMOREN_CSV_FIXTURES);

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct CommandRun {
    QByteArray output;
    QString error; // its one line on stderr
};

CommandRun commandOn(const QString& book, Encoding encoding)
{
    QProcess command;
    command.start(QStringLiteral(KALMOREN_CALC), {"--csv", book, "--output-encoding",
                                                  encoding == Encoding::cp932 ? "cp932" : "utf-8"});
    command.waitForFinished(60000);
    return {command.readAllStandardOutput(),
            QString::fromUtf8(command.readAllStandardError()).trimmed()};
}

class BookCommandTest : public WindowTest {
protected:
    // The book copied into a folder of the test's own, where its answer is
    // offered beside it.
    QString bookInFolder(const QString& name)
    {
        const QString copy = folder.filePath(name);
        QFile::copy(fixtures + "/" + name, copy);
        return copy;
    }

    // The command chosen from the menu bar, the book and the answer's file
    // given to the choosers, until the run ends.
    BookEnding answered(const QString& book, const AnswerFile& answer)
    {
        services.bookToChoose = book;
        services.answerTo = answer;
        std::optional<BookEnding> ending;
        const auto heard = QObject::connect(window.bookCommand(), &ui::BookCommand::ended,
                                            [&ending](const BookEnding& end) { ending = end; });
        window.booksCommand()->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ending.has_value(); }, 60000));
        QObject::disconnect(heard);
        return ending.value_or(BookEnding{});
    }

    // What the folder holds besides the book: no answer, no temporary.
    QStringList leftBeside(const QString& book) const
    {
        QStringList names = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QFileInfo(book).fileName());
        return names;
    }

    QTemporaryDir folder;
};

TEST_F(BookCommandTest, SavesTheCommandsBytesInEitherEncoding)
{
    const struct {
        const char* book;
        Encoding encoding;
    } cases[] = {
        {"holdings_cp932.csv", Encoding::utf8},
        {"spreadsheet_cp932.csv", Encoding::cp932},
        {"discount_quoted.tsv", Encoding::utf8},
        {"periods_utf8.csv", Encoding::cp932},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book);
        services.told.clear();
        const QString book = bookInFolder(c.book);
        const QString offered = ui::BookCommand::answeredPath(book);
        const BookEnding ending = answered(book, {offered, c.encoding});
        EXPECT_EQ(services.suggestedAnswer, offered);
        EXPECT_EQ(ending.kind, BookEnding::Kind::answered);
        EXPECT_EQ(bytesOf(offered), commandOn(book, c.encoding).output);
        ASSERT_EQ(services.told.size(), 1u);
        EXPECT_EQ(services.told[0].notice, Notice::done);
    }
    EXPECT_EQ(services.suggestedAnswer, folder.filePath("periods_utf8.answered.csv"));
    const QString last = services.told.empty() ? QString() : services.told[0].text;
    EXPECT_EQ(last, "periods_utf8.csv: 3行のうち 計算 2行、計算せず 1行");
}

// The command's line and reason, the window's words around them.
TEST_F(BookCommandTest, RefusesABookAsTheCommandDoesAndSavesNothing)
{
    for (const char* name : {"truncated.csv", "holdings_euc_jp.csv"}) {
        SCOPED_TRACE(name);
        services.told.clear();
        const QString book = bookInFolder(name);
        const BookEnding ending = answered(book, {ui::BookCommand::answeredPath(book)});
        EXPECT_EQ(ending.kind, BookEnding::Kind::refused);
        // "kalmoren-calc: BOOK:LINE: REASON"
        const QString said = commandOn(book, Encoding::utf8).error;
        const QString where = book + ":" + QString::number(ending.line) + ": ";
        EXPECT_EQ(said, "kalmoren-calc: " + where + ending.reason);
        ASSERT_EQ(services.told.size(), 1u);
        EXPECT_EQ(services.told[0].notice, Notice::problem);
        EXPECT_EQ(services.told[0].text,
                  QString("%1 の %2行目: %3").arg(name).arg(ending.line).arg(ending.reason));
        EXPECT_EQ(leftBeside(book), QStringList());
        QFile::remove(book);
    }
}

TEST_F(BookCommandTest, SaysAFileItCannotReadOrWriteAndLeavesTheOldAnswer)
{
    // A file size limit stands for a full disk on a regular file; its signal
    // would end the test, as it ends a program that does not ask otherwise.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const QString book = bookInFolder("holdings_cp932.csv");
    const QString answer = ui::BookCommand::answeredPath(book);
    const struct {
        QString book;
        QString answer;
        rlim_t sizeLimit;
        QString told;
    } cases[] = {
        {folder.filePath("gone.csv"), answer, RLIM_INFINITY,
         "gone.csv を読めません: ファイルかフォルダが見つかりません"},
        {book, "/dev/full", RLIM_INFINITY, "結果を保存できません: ディスクに空きがありません"},
        {book, answer, 100, "結果を保存できません: ファイルが大きすぎます"},
        {book, folder.filePath("no folder/answer.csv"), RLIM_INFINITY,
         "結果を保存できません: ファイルかフォルダが見つかりません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        services.told.clear();
        QFile old(answer);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("the old answer") > 0);
        old.close();
        rlimit limit = before;
        limit.rlim_cur = c.sizeLimit;
        setrlimit(RLIMIT_FSIZE, &limit);
        answered(c.book, {c.answer, Encoding::utf8});
        setrlimit(RLIMIT_FSIZE, &before);
        ASSERT_EQ(services.told.size(), 1u);
        EXPECT_EQ(services.told[0].notice, Notice::problem);
        EXPECT_EQ(services.told[0].text, c.told);
        EXPECT_EQ(bytesOf(answer), "the old answer");
        EXPECT_EQ(leftBeside(book), QStringList{QFileInfo(answer).fileName()});
    }
    std::signal(SIGXFSZ, SIG_DFL);
}

TEST_F(BookCommandTest, StopsALongBookWhileTheWindowGoesOn)
{
    const QString book = folder.filePath("long.csv");
    {
        QFile file(book);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("クーポン,購入価格,売却価格,残存期間\r\n");
        const QByteArray row = "2.0,98.5,100,5\r\n";
        file.write(row.repeated(3'000'000));
    }
    services.bookToChoose = book;
    services.answerTo = AnswerFile{ui::BookCommand::answeredPath(book)};
    std::optional<BookEnding> ending;
    QObject::connect(window.bookCommand(), &ui::BookCommand::ended,
                     [&ending](const BookEnding& end) { ending = end; });

    // The window's own thread answers a timer every 10 ms throughout.
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longestGap = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    ticks.start(10);
    clock.start();
    window.booksCommand()->trigger();
    QProgressDialog* progress = window.bookCommand()->progressDialog();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->isVisible() || ending; }, 60000));
    ASSERT_FALSE(ending) << "the book was answered before 中止 could be pressed";
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->labelText().contains("全部で約"); }));
    const auto stop = progress->findChild<QPushButton*>();
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->text(), "中止");
    QTest::mouseClick(stop, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ending.has_value(); }, 60000));
    ticks.stop();

    EXPECT_EQ(ending->kind, BookEnding::Kind::stopped);
    EXPECT_TRUE(services.told.empty());
    EXPECT_EQ(leftBeside(book), QStringList());
    RecordProperty("longestGapMs", int(longestGap));
    EXPECT_LT(longestGap, 500) << "the window's thread waited on the book";
}

} // namespace

} // namespace kalmoren::ui_test
