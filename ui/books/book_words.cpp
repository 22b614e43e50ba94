#include "ui/books/book_words.h"

#include <QLocale>

#include <cerrno>
#include <cstring>

namespace kalmoren::ui::book_words {

namespace {

// Row counts grouped by threes, as a Japanese desk writes them.
QString counted(std::size_t count)
{
    return QLocale(QLocale::Japanese, QLocale::Japan).toString(qulonglong(count));
}

// The system's reason for a file that could not be read or written, in the
// window's Japanese where the trader can do something about it.
QString systemReason(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("ディスクに空きがありません");
    case EDQUOT:
        return QStringLiteral("ディスクの使用量が上限に達しています");
    case EFBIG:
        return QStringLiteral("ファイルが大きすぎます");
    case EACCES:
    case EPERM:
        return QStringLiteral("この場所のファイルを扱う権限がありません");
    case EROFS:
        return QStringLiteral("読み取り専用の場所です");
    case ENOENT:
        return QStringLiteral("ファイルかフォルダが見つかりません");
    case EISDIR:
        return QStringLiteral("フォルダです");
    case ENAMETOOLONG:
        return QStringLiteral("名前が長すぎます");
    case EIO:
        return QStringLiteral("ディスクの読み書きに失敗しました");
    default:
        return QStringLiteral("システムの理由: ") + QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace

QString title()
{
    return QStringLiteral("表計算ファイルを計算");
}

QString progress(std::size_t rows, double shareRead)
{
    QString text = counted(rows) + QStringLiteral("行を計算しました");
    // Two figures, as exact as the share of the file read allows.
    if (rows > 0 && shareRead > 0) {
        const double about = QString::number(double(rows) / shareRead, 'g', 2).toDouble();
        text += QStringLiteral("（全部で約%1行）").arg(counted(std::size_t(about)));
    }
    return text;
}

QString ending(const BookEnding& ending, const QString& book)
{
    using Kind = BookEnding::Kind;
    switch (ending.kind) {
    case Kind::answered:
        return QStringLiteral("%1: %2行のうち 計算 %3行、計算せず %4行")
            .arg(book, counted(ending.summary.rows), counted(ending.summary.calculated),
                 counted(ending.summary.rows - ending.summary.calculated));
    case Kind::refused:
        return QStringLiteral("%1 の %2行目: %3").arg(book, counted(ending.line), ending.reason);
    case Kind::unreadable:
        return QStringLiteral("%1 を読めません: %2").arg(book, systemReason(ending.error));
    case Kind::unwritten:
        return QStringLiteral("結果を保存できません: %1").arg(systemReason(ending.error));
    case Kind::failed:
        return QStringLiteral("%1 を計算できませんでした: %2").arg(book, ending.reason);
    case Kind::stopped:
        break;
    }
    return {};
}

QString afterEnding(const BookEnding& ending, const QString& answer)
{
    if (ending.kind == BookEnding::Kind::answered)
        return QStringLiteral("%1 に保存しました。").arg(answer);
    // The answer file is written beside its place and renamed at the end.
    return QStringLiteral("%1 には何も書いていません（元のファイルがあれば、そのままです）。")
        .arg(answer);
}

QString answerIsBook()
{
    return QStringLiteral("計算するファイルそのものには保存できません。別の名前を選んでください。");
}

} // namespace kalmoren::ui::book_words
