// Every named control of the main window shows its tooltip, word for word as
// traders know it.
#include "window_fixture.h"

#include <vector>

using kalmoren::ui_test::WindowTest;

namespace {

using TooltipTest = WindowTest;

TEST_F(TooltipTest, EveryNamedControlShowsItsOwn)
{
    // Each text once, with every control that shows it, in the order of the
    // pages where it first appears.
    const struct {
        QString tooltip;
        std::vector<const char*> names;
    } cases[] = {
        // 利付債
        {"クーポンを入力して下さい。", {"txtRate"}},
        {"購入価格、発行価格、取得価格の何れかを入力して下さい。",
         {"txtMoneykai", "txtMoneykai1", "txtMoneykai2"}},
        {"償還価格、売却価格の何れかを入力して下さい。",
         {"txtMoneyuri", "txtMoneyuri1", "txtMoneyuri2"}},
        {"直接入力出来ます。計算入力する場合は、残存期間のタブをクリックすれば、"
         "求める事が出来る。取込ボタンを押せば、ここへ表示されます。",
         {"zanzonkikan", "zanzonkikan2"}},
        {"税率を入力してください。必要ない場合は、空白で結構です。",
         {"zeikinRate", "zeikinRate1", "zeikinRate2"}},
        {"直接利回りが表示されます。", {"tiyokuri"}},
        {"応募者、最終、所有期間利回りの何れかが表示されます。", {"rimawari"}},
        {"残存期間のタブを押して求めた、残存期間を取込むことが出来る。",
         {"Command17", "Command21"}},
        {"残存期間を消去出来る", {"Command18"}},
        {"ソフトを終了します。", {"Command3", "Command11", "Command14", "Command8"}},
        {"全てのデータを消去します。", {"Command9", "Command13", "Command16", "Command2"}},
        {"計算を実行します。", {"Command10", "Command12", "Command15", "Command1"}},
        // 一年以内割引債
        {"税金を上乗せした税引後の価格となる。", {"zeibikigo1", "zeibikigo2"}},
        {"直接入力出来ます。計算入力する場合は、残存期間のタブをクリックすれば、"
         "求める事が出来る。取込ボタンを押せば、ここへ表示されます。"
         "一年は、閏年の場合でも365日とする。",
         {"zanzonkikan1"}},
        {"利回り(単利)が表示されます。", {"rimawari1"}},
        {"残存期間のタブを押して求めた、日数を取込むことが出来る。", {"Command19"}},
        {"日数を消去出来る。", {"Command20"}},
        // 一年超割引債
        {"利回り(複利)が表示されます。", {"rimawari2"}},
        {"残存期間を消去出来る。", {"Command22"}},
        // 残存期間
        {"計算開始日を入力して下さい。", {"Combo1", "Combo2", "Combo3", "Combo4"}},
        {"本日の日付を入力する場合に使えます。", {"Command4", "Command6"}},
        {"計算開始日を消去出来ます。", {"Command5"}},
        {"満期償還日または、売却日を入力して下さい。", {"Combo5", "Combo6", "Combo7"}},
        {"最終の日を入力して下さい。初期値は、本日の日付が入力されています。"
         "これは、修正て゜きます。",
         {"Combo8"}},
        {"満期償還日を消去出来ます。", {"Command7"}},
        {"計算開始日から満期償還日までの日数を計算表示します。", {"nisuu"}},
        {"計算開始日から満期償還日に最も近い応答日までの年数(整数)を表示します。", {"nensuu"}},
        {"年数の残りの日数を表示します。", {"nokorinisuu"}},
        {"365日で割って、年数に変換します。", {"zanzon"}},
        {"利回り計算の為の残存期間を、表示します。", {"zanzonkikanText"}},
    };
    for (const auto& c : cases)
        for (const char* name : c.names)
            EXPECT_EQ(find(name)->toolTip(), c.tooltip) << name;
}

} // namespace
