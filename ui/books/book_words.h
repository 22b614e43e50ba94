#pragma once

#include "ui/books/book_run.h"

#include <QString>

#include <cstddef>

// What the window says of a book: the words of forms/book_words.h, which the
// browser's spreadsheet page says too, with the window's file names and
// counts in them.
namespace kalmoren::ui::book_words {

// The menu command's and the message boxes' title.
QString title();
// The progress dialog's button that stops a run.
QString stop();
// "12,345行を計算しました（全部で約40,000行）" while it works.
QString progress(std::size_t rows, double shareRead);
// The one line that ends a run, and what follows it: where the answer went,
// or that nothing was saved. `book` and `answer` are file names. None for a
// run the trader stopped.
QString ending(const BookEnding& ending, const QString& book);
QString afterEnding(const BookEnding& ending, const QString& answer);
// A refusal of the answer's file before any run: it is the book itself.
QString answerIsBook();

} // namespace kalmoren::ui::book_words
