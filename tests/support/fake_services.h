#pragma once

#include "ui/app/services.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>
#include <vector>

namespace kalmoren::test_support {

// A message box the window would have shown.
struct ToldMessage {
    ui::Notice notice;
    QString title;
    QString text;
    QString more;
};

// The desktop as the tests and the screenshots see it: beeps, exits and
// browser launches are counted, not done, today is a fixed date, the file
// choosers answer what the test put in, and message boxes are kept to read.
class FakeServices final : public ui::Services {
public:
    int beeps = 0;
    int quits = 0;
    std::vector<QUrl> openedUrls;
    bool browserStarts = true;
    std::chrono::year_month_day fixedToday{std::chrono::year{2024} / 5 / 17};

    void beep() override { ++beeps; }
    void quit() override { ++quits; }
    bool openUrl(const QUrl& url) override
    {
        openedUrls.push_back(url);
        return browserStarts;
    }
    std::chrono::year_month_day today() const override { return fixedToday; }

    QString bookToChoose;                   // empty: the trader cancels
    std::optional<ui::AnswerFile> answerTo; // none: the trader cancels
    QString suggestedAnswer;                // what the save chooser offered
    std::vector<ToldMessage> told;

    QString chooseBook(QWidget*, const QString&) override { return bookToChoose; }
    std::optional<ui::AnswerFile> chooseAnswerFile(QWidget*, const QString& suggested) override
    {
        suggestedAnswer = suggested;
        return answerTo;
    }
    void tell(QWidget*, ui::Notice notice, const QString& title, const QString& text,
              const QString& more) override
    {
        told.push_back({notice, title, text, more});
    }
};

} // namespace kalmoren::test_support
