#pragma once

// The window's tooltips that more than one control shows, word for word as
// traders know them, written once for every test that reads them.
#include <QString>

namespace kalmoren::ui_test::tips {

inline const QString exit = "ソフトを終了します。";
inline const QString clearAll = "全てのデータを消去します。";
inline const QString run = "計算を実行します。";
inline const QString coupon = "クーポンを入力して下さい。";
inline const QString purchase = "購入価格、発行価格、取得価格の何れかを入力して下さい。";
inline const QString taxRate = "税率を入力してください。必要ない場合は、空白で結構です。";
inline const QString afterTax = "税金を上乗せした税引後の価格となる。";
inline const QString sale = "償還価格、売却価格の何れかを入力して下さい。";
inline const QString period =
    "直接入力出来ます。計算入力する場合は、残存期間のタブをクリックすれば、"
    "求める事が出来る。取込ボタンを押せば、ここへ表示されます。";
inline const QString importYears = "残存期間のタブを押して求めた、残存期間を取込むことが出来る。";
inline const QString simpleYield = "利回り(単利)が表示されます。";
inline const QString compoundYield = "利回り(複利)が表示されます。";
inline const QString start = "計算開始日を入力して下さい。";
inline const QString end = "満期償還日または、売却日を入力して下さい。";
inline const QString today = "本日の日付を入力する場合に使えます。";
inline const QString days = "計算開始日から満期償還日までの日数を計算表示します。";
inline const QString yearsForYield = "利回り計算の為の残存期間を、表示します。";

} // namespace kalmoren::ui_test::tips
