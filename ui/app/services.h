#pragma once

#include "books/text_encoding.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

class QWidget;

namespace kalmoren::ui {

// Where the answer to a book is saved, and in which encoding.
struct AnswerFile {
    QString path;
    Encoding encoding = Encoding::utf8;
};

enum class Notice { done, problem };

// What the pages need from the desktop beyond their own widgets. The program
// runs on DesktopServices; tests put in their own to count beeps and to see
// exits, browser launches, file choosers and message boxes without making
// them happen.
class Services {
public:
    virtual ~Services() = default;

    // The system's default beep: the only answer to a run that cannot go on.
    virtual void beep() = 0;
    // Ends the program at once: no question, every window goes.
    virtual void quit() = 0;
    // Opens the address in a browser; false when none could be started.
    virtual bool openUrl(const QUrl& url) = 0;
    // Today's date on the local clock.
    virtual std::chrono::year_month_day today() const = 0;
    // The system's file chooser for a spreadsheet's book, opening in
    // `folder`; empty when the trader cancels.
    virtual QString chooseBook(QWidget* parent, const QString& folder) = 0;
    // The system's chooser for saving the answer, offering `suggested` in
    // UTF-8 with a BOM, and Shift_JIS as a file type; none when cancelled.
    virtual std::optional<AnswerFile> chooseAnswerFile(QWidget* parent,
                                                       const QString& suggested) = 0;
    // A message box over `parent`, titled `title`: `text` its one line,
    // `more` what follows it.
    virtual void tell(QWidget* parent, Notice notice, const QString& title, const QString& text,
                      const QString& more) = 0;
};

class DesktopServices final : public Services {
public:
    void beep() override;
    void quit() override;
    bool openUrl(const QUrl& url) override;
    std::chrono::year_month_day today() const override;
    QString chooseBook(QWidget* parent, const QString& folder) override;
    std::optional<AnswerFile> chooseAnswerFile(QWidget* parent, const QString& suggested) override;
    void tell(QWidget* parent, Notice notice, const QString& title, const QString& text,
              const QString& more) override;
};

} // namespace kalmoren::ui
