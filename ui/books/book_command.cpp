#include "ui/books/book_command.h"

#include "forms/form.h"
#include "ui/app/services.h"
#include "ui/books/book_words.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>

namespace kalmoren::ui {

namespace {

// Often enough that the count looks alive, seldom enough that the window's
// thread does next to nothing for it.
constexpr int tickMilliseconds = 100;
// A small book is done before a dialog would show: only a longer run gets one.
constexpr int progressAfterMilliseconds = 300;
constexpr int barSteps = 1000;

// Where the chooser opens before the trader has chosen a book: the documents
// folder where there is one, else home (a fresh account has no Documents).
QString firstFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

QAction* addBooksCommand(QMenuBar& bar, const forms::Control& command)
{
    const QKeySequence key(QString::fromStdString(command.key));
    auto* action = bar.addAction(QStringLiteral("%1 (%2)").arg(
        QString::fromStdString(command.text), key.toString(QKeySequence::NativeText)));
    action->setObjectName(QString::fromStdString(command.name));
    action->setShortcut(key);
    return action;
}

BookCommand::BookCommand(Services& services, QWidget& window)
    : QObject(&window), services_(services), window_(window), folder_(firstFolder()),
      ticks_(new QTimer(this))
{
    ticks_->setInterval(tickMilliseconds);
    connect(ticks_, &QTimer::timeout, this, &BookCommand::showProgress);
}

BookCommand::~BookCommand()
{
    // The run stops and its partial answer goes before the window does.
    delete run_;
}

QString BookCommand::answeredPath(const QString& book)
{
    const QFileInfo file(book);
    const QString name = file.fileName();
    const qsizetype dot = name.lastIndexOf('.');
    const QString answered =
        dot > 0 ? name.left(dot) + ".answered" + name.mid(dot) : name + ".answered.csv";
    return file.dir().filePath(answered);
}

void BookCommand::run()
{
    if (running()) {
        if (progress_ != nullptr && progress_->isVisible()) {
            progress_->raise();
            progress_->activateWindow();
        }
        return;
    }
    const QString book = services_.chooseBook(&window_, folder_);
    if (book.isEmpty())
        return;
    folder_ = QFileInfo(book).absolutePath();
    const auto file = services_.chooseAnswerFile(&window_, answeredPath(book));
    if (!file)
        return;
    // The command line needs --replace-input for this; the window has no
    // such thing to say, and a trader who wants the book back must keep it.
    const QFileInfo answerFile(file->path);
    if (answerFile.exists() &&
        answerFile.canonicalFilePath() == QFileInfo(book).canonicalFilePath()) {
        services_.tell(&window_, Notice::problem, book_words::title(), book_words::answerIsBook(),
                       {});
        return;
    }
    answer(book, *file);
}

void BookCommand::answer(const QString& book, const AnswerFile& file)
{
    run_ = new BookRun(book, file.path, file.encoding, this);
    connect(
        run_, &BookRun::ended, this,
        [this, book, answer = file.path](const BookEnding& ending) { end(book, answer, ending); });

    progress_ =
        new QProgressDialog(book_words::progress(0, 0), book_words::stop(), 0, barSteps, &window_);
    progress_->setObjectName("bookProgress");
    progress_->setWindowTitle(book_words::title());
    // Not modal: the pages go on calculating while a long book runs (and a
    // modal dialog's setValue would run the event loop inside itself).
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(progressAfterMilliseconds);
    progress_->setMinimumWidth(progress_->fontMetrics().horizontalAdvance(QString(36, u'行')));
    connect(progress_, &QProgressDialog::canceled, run_, &BookRun::stop);
    progress_->setValue(0);

    ticks_->start();
    run_->start();
}

void BookCommand::showProgress()
{
    if (run_ == nullptr || progress_ == nullptr || progress_->wasCanceled())
        return;
    const double share = run_->shareRead();
    progress_->setLabelText(book_words::progress(run_->rowsDone(), share));
    progress_->setValue(int(std::lround(share * barSteps)));
}

void BookCommand::end(const QString& book, const QString& answer, const BookEnding& ending)
{
    ticks_->stop();
    delete progress_;
    run_->deleteLater();
    run_ = nullptr;
    if (ending.kind != BookEnding::Kind::stopped)
        services_.tell(&window_,
                       ending.kind == BookEnding::Kind::answered ? Notice::done : Notice::problem,
                       book_words::title(), book_words::ending(ending, QFileInfo(book).fileName()),
                       book_words::afterEnding(ending, answer));
    emit ended(ending);
}

} // namespace kalmoren::ui
