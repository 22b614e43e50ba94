#pragma once

#include "ui/books/book_run.h"

#include <QString>

#include <cstddef>

// What the window says of a book, in one place and in the words the browser's
// spreadsheet page uses for the same things.
namespace kalmoren::ui::book_words {

// The menu command's and the message boxes' title.
QString title();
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
