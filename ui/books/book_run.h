#pragma once

#include "books/answer_book.h"
#include "books/text_encoding.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstddef>

class QThread;

namespace kalmoren::ui {

// How a book's run ended, as the window tells the trader.
struct BookEnding {
    enum class Kind {
        answered,   // saved; `summary` counts the rows
        refused,    // no table, or a character Shift_JIS cannot hold: `line`, `reason`
        unreadable, // the book could not be opened: `error`
        unwritten,  // the answer could not be written: `error`
        stopped,    // 中止 was pressed
        failed,     // anything else: `reason`
    };
    Kind kind = Kind::failed;
    BookSummary summary{};
    std::size_t line = 0;
    QString reason{};
    int error = 0;
};

// One book answered into one file off the window's thread, with the command
// line's own code (answerBookFile), so that a million rows leave the window
// free. The answer file is the whole answer or what it was before; a run
// stopped or failed leaves no part of it.
class BookRun final : public QObject {
    Q_OBJECT

public:
    BookRun(QString book, QString answer, Encoding encoding, QObject* parent = nullptr);
    // Stops the run and waits for its thread.
    ~BookRun() override;

    void start();
    // Asks the run to stop after the row it is on; ended() follows.
    void stop();

    std::size_t rowsDone() const { return rows_; }
    // The share of the book read so far, 0 to 1.
    double shareRead() const;

signals:
    void ended(const kalmoren::ui::BookEnding& ending);

private:
    BookEnding answered();

    QString book_;
    QString answer_;
    Encoding encoding_;
    qint64 size_ = 0;
    QThread* thread_ = nullptr;
    BookEnding ending_;
    std::atomic<std::size_t> rows_{0};
    std::atomic<std::size_t> bytesRead_{0};
    std::atomic<bool> stopping_{false};
};

} // namespace kalmoren::ui
