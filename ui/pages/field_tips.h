#pragma once

#include <QString>

// Tooltips that the bond pages share word for word.
namespace kalmoren::ui::tips {

inline const QString purchase = "購入価格、発行価格、取得価格の何れかを入力して下さい。";
inline const QString sale = "償還価格、売却価格の何れかを入力して下さい。";
inline const QString taxRate = "税率を入力してください。必要ない場合は、空白で結構です。";
// A period the user may type or import from the remaining-period page.
inline const QString periodField =
    "直接入力出来ます。計算入力する場合は、残存期間のタブをクリックすれば、"
    "求める事が出来る。取込ボタンを押せば、ここへ表示されます。";
inline const QString importPeriod = "残存期間のタブを押して求めた、残存期間を取込むことが出来る。";

} // namespace kalmoren::ui::tips
