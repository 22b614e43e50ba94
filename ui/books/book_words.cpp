/*
 * Builds the window's messages from the forms::bookWords() patterns, filling their numbered places
 * with QString::arg. Every count goes through counted(), and every system error number through
 * systemReason(), which takes the forms' own wording where there is one and otherwise puts the C
 * library's message into the otherReason pattern.
 */
#include "ui/books/book_words.h"

#include "forms/book_words.h"

#include <QLocale>

#include <cstring>

namespace kalmoren::ui::book_words {

namespace {

const forms::BookWords& words()
{
    return forms::bookWords();
}

QString pattern(const std::string& words)
{
    return QString::fromStdString(words);
}

// Row counts grouped by threes, as a Japanese desk writes them.
QString counted(std::size_t count)
{
    return QLocale(QLocale::Japanese, QLocale::Japan).toString(qulonglong(count));
}

QString systemReason(int error)
{
    const std::string reason = forms::systemReasonWords(error);
    if (!reason.empty())
        return QString::fromStdString(reason);
    // No wording of our own for this error number: strerror's text, in the local encoding, fills
    // the pattern.
    return pattern(words().otherReason).arg(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

QString title()
{
    return pattern(words().title);
}

QString stop()
{
    return pattern(words().stop);
}

QString progress(std::size_t rows, double shareRead)
{
    QString text = pattern(words().progress).arg(counted(rows));
    // Two figures, as exact as the share of the file read allows.
    if (rows > 0 && shareRead > 0) {
        // The whole is guessed as rows over share, kept to two significant figures: 12,345 rows at
        // 0.31 read gives 39,822.6, shown as 40,000.
        const double about = QString::number(double(rows) / shareRead, 'g', 2).toDouble();
        text += pattern(words().progressAbout).arg(counted(std::size_t(about)));
    }
    return text;
}

QString ending(const BookEnding& ending, const QString& book)
{
    using Kind = BookEnding::Kind;
    switch (ending.kind) {
    case Kind::answered:
        return pattern(words().answered)
            .arg(book, counted(ending.summary.rows), counted(ending.summary.calculated),
                 counted(ending.summary.rows - ending.summary.calculated));
    case Kind::refused:
        return pattern(words().refused).arg(book, counted(ending.line), ending.reason);
    case Kind::unreadable:
        return pattern(words().unreadable).arg(book, systemReason(ending.error));
    case Kind::unwritten:
        return pattern(words().unwritten).arg(systemReason(ending.error));
    case Kind::failed:
        return pattern(words().failed).arg(book, ending.reason);
    case Kind::stopped:
        break;
    }
    // A stopped run gets an empty string; BookCommand::end does not ask for one, as it tells
    // nothing then.
    return {};
}

QString afterEnding(const BookEnding& ending, const QString& answer)
{
    const std::string& said =
        ending.kind == BookEnding::Kind::answered ? words().saved : words().nothingSaved;
    return pattern(said).arg(answer);
}

QString answerIsBook()
{
    return pattern(words().answerIsBook);
}

} // namespace kalmoren::ui::book_words
