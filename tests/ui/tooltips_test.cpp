// Every named control of the main window shows its tooltip, word for word as
// traders know it; each text is written once.
#include "window_fixture.h"

using kalmoren::ui_test::WindowTest;

namespace {

const QString exitTip = "ソフトを終了します。";
const QString clearAllTip = "全てのデータを消去します。";
const QString runTip = "計算を実行します。";
const QString purchaseTip = "購入価格、発行価格、取得価格の何れかを入力して下さい。";
const QString taxRateTip = "税率を入力してください。必要ない場合は、空白で結構です。";
const QString afterTaxTip = "税金を上乗せした税引後の価格となる。";
const QString saleTip = "償還価格、売却価格の何れかを入力して下さい。";
const QString periodTip = "直接入力出来ます。計算入力する場合は、残存期間のタブをクリックすれば、"
                          "求める事が出来る。取込ボタンを押せば、ここへ表示されます。";
const QString importYearsTip = "残存期間のタブを押して求めた、残存期間を取込むことが出来る。";
const QString startTip = "計算開始日を入力して下さい。";
const QString endTip = "満期償還日または、売却日を入力して下さい。";
const QString todayTip = "本日の日付を入力する場合に使えます。";

using TooltipTest = WindowTest;

TEST_F(TooltipTest, EveryNamedControlShowsItsOwn)
{
    const struct {
        const char* name;
        QString tooltip;
    } cases[] = {
        // 利付債
        {"txtRate", "クーポンを入力して下さい。"},
        {"txtMoneykai", purchaseTip},
        {"txtMoneyuri", saleTip},
        {"zanzonkikan", periodTip},
        {"zeikinRate", taxRateTip},
        {"tiyokuri", "直接利回りが表示されます。"},
        {"rimawari", "応募者、最終、所有期間利回りの何れかが表示されます。"},
        {"Command17", importYearsTip},
        {"Command18", "残存期間を消去出来る"},
        {"Command3", exitTip},
        {"Command9", clearAllTip},
        {"Command10", runTip},
        // 一年以内割引債
        {"txtMoneykai1", purchaseTip},
        {"zeikinRate1", taxRateTip},
        {"zeibikigo1", afterTaxTip},
        {"txtMoneyuri1", saleTip},
        {"zanzonkikan1", periodTip + "一年は、閏年の場合でも365日とする。"},
        {"rimawari1", "利回り(単利)が表示されます。"},
        {"Command19", "残存期間のタブを押して求めた、日数を取込むことが出来る。"},
        {"Command20", "日数を消去出来る。"},
        {"Command11", exitTip},
        {"Command13", clearAllTip},
        {"Command12", runTip},
        // 一年超割引債
        {"txtMoneykai2", purchaseTip},
        {"zeikinRate2", taxRateTip},
        {"zeibikigo2", afterTaxTip},
        {"txtMoneyuri2", saleTip},
        {"zanzonkikan2", periodTip},
        {"rimawari2", "利回り(複利)が表示されます。"},
        {"Command21", importYearsTip},
        {"Command22", "残存期間を消去出来る。"},
        {"Command14", exitTip},
        {"Command16", clearAllTip},
        {"Command15", runTip},
        // 残存期間
        {"Combo1", startTip},
        {"Combo2", startTip},
        {"Combo3", startTip},
        {"Combo4", startTip},
        {"Command4", todayTip},
        {"Command5", "計算開始日を消去出来ます。"},
        {"Combo5", endTip},
        {"Combo6", endTip},
        {"Combo7", endTip},
        {"Combo8", "最終の日を入力して下さい。初期値は、本日の日付が入力されています。"
                   "これは、修正て゜きます。"},
        {"Command6", todayTip},
        {"Command7", "満期償還日を消去出来ます。"},
        {"nisuu", "計算開始日から満期償還日までの日数を計算表示します。"},
        {"nensuu", "計算開始日から満期償還日に最も近い応答日までの年数(整数)を表示します。"},
        {"nokorinisuu", "年数の残りの日数を表示します。"},
        {"zanzon", "365日で割って、年数に変換します。"},
        {"zanzonkikanText", "利回り計算の為の残存期間を、表示します。"},
        {"Command8", exitTip},
        {"Command2", clearAllTip},
        {"Command1", runTip},
    };
    for (const auto& c : cases)
        EXPECT_EQ(find(c.name)->toolTip(), c.tooltip) << c.name;
}

} // namespace
