#include "ui/app/services.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace kalmoren::ui {

void DesktopServices::beep()
{
    QApplication::beep();
}

// exit() rather than quit(): quit() first asks every window whether it may
// close, and the program must end without asking.
void DesktopServices::quit()
{
    QCoreApplication::exit(0);
}

bool DesktopServices::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

std::chrono::year_month_day DesktopServices::today() const
{
    const QDate date = QDate::currentDate(); // the local date: a trader's today
    return std::chrono::year{date.year()} /
           std::chrono::month{static_cast<unsigned>(date.month())} /
           std::chrono::day{static_cast<unsigned>(date.day())};
}

namespace {

// The file types a spreadsheet program saves a book as text in: comma- or
// tab-separated, and its "Unicode テキスト" as .txt.
const QString bookFiles = QStringLiteral("(*.csv *.tsv *.txt)");
// As a Japanese spreadsheet program offers them: UTF-8 first, since it keeps
// every character; Shift_JIS for the older programs that read nothing else.
const QString utf8Answer = QStringLiteral("UTF-8（BOM付き） ") + bookFiles;
const QString cp932Answer = QStringLiteral("Shift_JIS ") + bookFiles;

} // namespace

QString DesktopServices::chooseBook(QWidget* parent, const QString& folder)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("計算する表計算ファイルを選ぶ"),
                                        folder,
                                        QStringLiteral("表計算ファイル（CSV・TSV） ") + bookFiles +
                                            QStringLiteral(";;すべてのファイル (*)"));
}

std::optional<AnswerFile> DesktopServices::chooseAnswerFile(QWidget* parent,
                                                            const QString& suggested)
{
    QString type = utf8Answer;
    const QString path =
        QFileDialog::getSaveFileName(parent, QStringLiteral("計算結果を保存"), suggested,
                                     utf8Answer + QStringLiteral(";;") + cp932Answer, &type);
    if (path.isEmpty())
        return std::nullopt;
    return AnswerFile{path, type == cp932Answer ? Encoding::cp932 : Encoding::utf8};
}

void DesktopServices::tell(QWidget* parent, Notice notice, const QString& title,
                           const QString& text, const QString& more)
{
    QMessageBox box(notice == Notice::done ? QMessageBox::Information : QMessageBox::Warning, title,
                    text, QMessageBox::Ok, parent);
    box.setInformativeText(more);
    box.exec();
}

} // namespace kalmoren::ui
