/*
 * Runs answerBookFile on a QThread that start() makes and this object owns, and turns its outcome
 * into a BookEnding. The run's thread writes rows_, bytesRead_ and ending_, while the window's
 * thread reads the two atomic counts for progress. stop() only sets an atomic flag, which the
 * progress callback checks on each call. ended() is emitted from the thread's finished signal, so
 * ending_ is read only after the run's thread is done with it. The destructor stops the run and
 * waits, so the thread's lambda never outlives this object.
 */
#include "ui/books/book_run.h"

#include "book_files/answer_book_file.h"
#include "books/csv_table.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace kalmoren::ui {

namespace {

// Thrown through the book's code from its row count, so that the output file
// goes as on any other error.
struct Stopped {};

} // namespace

BookRun::BookRun(QString book, QString answer, Encoding encoding, QObject* parent)
    : QObject(parent), book_(std::move(book)), answer_(std::move(answer)), encoding_(encoding),
      size_(QFileInfo(book_).size())
{
}

BookRun::~BookRun()
{
    // Without start() there is no thread to wait for.
    if (thread_ == nullptr)
        return;
    stop();
    thread_->wait();
}

void BookRun::start()
{
    thread_ = QThread::create([this] { ending_ = answered(); });
    thread_->setParent(this);
    // Delivered on this object's thread, once the run's thread is done with ending_.
    connect(thread_, &QThread::finished, this, [this] { emit ended(ending_); });
    thread_->start();
}

void BookRun::stop()
{
    stopping_ = true;
}

double BookRun::shareRead() const
{
    // For example, 250 bytes read of 1000 gives 0.25; a count past the size stays at 1.
    return size_ > 0 ? std::min(1.0, double(bytesRead_) / double(size_)) : 0.0;
}

BookEnding BookRun::answered()
{
    using Kind = BookEnding::Kind;
    const auto progress = [this](std::size_t rows, std::size_t bytesRead) {
        if (stopping_)
            throw Stopped{};
        rows_ = rows;
        bytesRead_ = bytesRead;
    };
    // Stopped is not a std::exception, so it needs its own catch; the specific errors come before
    // std::exception, whose message is read in the local encoding.
    try {
        const BookSummary summary = answerBookFile(QFile::encodeName(book_).toStdString(),
                                                   QFile::encodeName(answer_).toStdString(),
                                                   {.output = encoding_}, {}, progress);
        return {.kind = Kind::answered, .summary = summary};
    } catch (const Stopped&) {
        return {.kind = Kind::stopped};
    } catch (const CsvError& e) {
        return {.kind = Kind::refused, .line = e.line(), .reason = QString::fromUtf8(e.what())};
    } catch (const BookUnreadable& e) {
        return {.kind = Kind::unreadable, .error = e.error()};
    } catch (const OutputError& e) {
        return {.kind = Kind::unwritten, .error = e.error()};
    } catch (const std::exception& e) {
        return {.kind = Kind::failed, .reason = QString::fromLocal8Bit(e.what())};
    }
}

} // namespace kalmoren::ui
