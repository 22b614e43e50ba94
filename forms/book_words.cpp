/*
 * Holds the words the window and the spreadsheet page show about a book, built once and shared by
 * reference. It also turns an errno value into words a user can act on. An empty result means
 * there are no such words; for that case BookWords keeps a pattern, otherReason, that carries the
 * system's own words.
 */
#include "forms/book_words.h"

#include <cerrno>

namespace kalmoren::forms {

// The function-local static is built on the first call and then shared. Every caller gets the same
// object, so the patterns are never copied or rebuilt.
const BookWords& bookWords()
{
    static const BookWords words{
        .title = "表計算ファイルを計算",
        .stop = "中止",
        .working = "%1 を計算しています…",
        .progress = "%1行を計算しました",
        .progressAbout = "（全部で約%1行）",
        .answered = "%1: %2行のうち 計算 %3行、計算せず %4行",
        .readAs = "%1（%2 として読みました）",
        .refused = "%1 の %2行目: %3",
        .failed = "%1 を計算できませんでした: %2",
        .unreadable = "%1 を読めません: %2",
        .unwritten = "結果を保存できません: %1",
        .otherReason = "システムの理由: %1",
        .stopped = "%1 の計算を中止しました。保存するものはありません。",
        .saved = "%1 に保存しました。",
        // The answer is written beside its place and renamed at the end.
        .nothingSaved = "%1 には何も書いていません（元のファイルがあれば、そのままです）。",
        .answerIsBook = "計算するファイルそのものには保存できません。別の名前を選んでください。",
        .save = "結果を保存（%1）",
    };
    return words;
}

// Only the errno values listed below have words. EACCES and EPERM share one message. Any other
// value, including zero, gives an empty string.
std::string systemReasonWords(int error)
{
    switch (error) {
    case ENOSPC:
        return "ディスクに空きがありません";
    case EDQUOT:
        return "ディスクの使用量が上限に達しています";
    case EFBIG:
        return "ファイルが大きすぎます";
    case EACCES:
    case EPERM:
        return "この場所のファイルを扱う権限がありません";
    case EROFS:
        return "読み取り専用の場所です";
    case ENOENT:
        return "ファイルかフォルダが見つかりません";
    case EISDIR:
        return "フォルダです";
    case ENAMETOOLONG:
        return "名前が長すぎます";
    case EIO:
        return "ディスクの読み書きに失敗しました";
    default:
        return {};
    }
}

} // namespace kalmoren::forms
