#pragma once

// The help the bond pages and the page that turns them round give in the same
// words: a trader reads the same tooltip for the same field wherever it
// stands. Constants, not strings made at start-up, so that the window may be
// described from anywhere.
namespace kalmoren::forms::words {

inline constexpr const char* purchaseTip = "購入価格、発行価格、取得価格の何れかを入力して下さい。";
inline constexpr const char* saleTip = "償還価格、売却価格の何れかを入力して下さい。";
inline constexpr const char* taxRateTip =
    "税率を入力してください。必要ない場合は、空白で結構です。";
inline constexpr const char* couponCaptionTip = "クーポン・レートを入力して下さい。";
inline constexpr const char* couponFieldTip = "クーポンを入力して下さい。";
inline constexpr const char* currentYieldTip = "直接利回りが表示されます。";
inline constexpr const char* afterTaxTip = "税金を上乗せした税引後の価格となる。";

} // namespace kalmoren::forms::words
