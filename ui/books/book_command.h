#pragma once

#include "ui/books/book_run.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

class QAction;
class QMenuBar;
class QTimer;
class QWidget;

namespace kalmoren::forms {
struct Control;
}

namespace kalmoren::ui {

struct AnswerFile;

// The books' command on the menu bar, as `command` describes it, its key
// shown after its text: a bar shows no key column, as a drop-down menu would.
QAction* addBooksCommand(QMenuBar& bar, const forms::Control& command);
class Services;

// The window's menu command 表計算ファイルを計算…: the system's chooser for a
// book, the save chooser offering its answer beside it (NAME.answered.csv, in
// UTF-8 with a BOM or Shift_JIS), then the run off the window's thread with a
// progress dialog (rows done, 中止), and a message box with its outcome.
class BookCommand final : public QObject {
    Q_OBJECT

public:
    BookCommand(Services& services, QWidget& window);
    ~BookCommand() override;

    // While a book is being answered, brings its progress dialog to the front.
    void run();
    bool running() const { return run_ != nullptr; }
    // The progress dialog while a book is being answered, shown once the run
    // has taken a moment.
    QProgressDialog* progressDialog() const { return progress_; }

    // The answer's place offered for a book: beside it, its own extension
    // kept (holdings.csv: holdings.answered.csv), as the browser's page names it.
    static QString answeredPath(const QString& book);

signals:
    // A run ended, the trader told (or not, when 中止 stopped it).
    void ended(const kalmoren::ui::BookEnding& ending);

private:
    void answer(const QString& book, const AnswerFile& file);
    void showProgress();
    void end(const QString& book, const QString& answer, const BookEnding& ending);

    Services& services_;
    QWidget& window_;
    QString folder_;
    QPointer<BookRun> run_;
    QPointer<QProgressDialog> progress_;
    QTimer* ticks_;
};

} // namespace kalmoren::ui
