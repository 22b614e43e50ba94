// Every named control of the main window shows its tooltip, word for word as
// traders know it.
#include "tooltip_texts.h"
#include "window_fixture.h"

using kalmoren::ui_test::WindowTest;

namespace {

namespace tips = kalmoren::ui_test::tips;

using TooltipTest = WindowTest;

TEST_F(TooltipTest, EveryNamedControlShowsItsOwn)
{
    const struct {
        const char* name;
        QString tooltip;
    } cases[] = {
        // 利付債
        {"txtRate", tips::coupon},
        {"txtMoneykai", tips::purchase},
        {"txtMoneyuri", tips::sale},
        {"zanzonkikan", tips::period},
        {"zeikinRate", tips::taxRate},
        {"tiyokuri", "直接利回りが表示されます。"},
        {"rimawari", "応募者、最終、所有期間利回りの何れかが表示されます。"},
        {"Command17", tips::importYears},
        {"Command18", "残存期間を消去出来る"},
        {"Command3", tips::exit},
        {"Command9", tips::clearAll},
        {"Command10", tips::run},
        // 一年以内割引債
        {"txtMoneykai1", tips::purchase},
        {"zeikinRate1", tips::taxRate},
        {"zeibikigo1", tips::afterTax},
        {"txtMoneyuri1", tips::sale},
        {"zanzonkikan1", tips::period + "一年は、閏年の場合でも365日とする。"},
        {"rimawari1", tips::simpleYield},
        {"Command19", "残存期間のタブを押して求めた、日数を取込むことが出来る。"},
        {"Command20", "日数を消去出来る。"},
        {"Command11", tips::exit},
        {"Command13", tips::clearAll},
        {"Command12", tips::run},
        // 一年超割引債
        {"txtMoneykai2", tips::purchase},
        {"zeikinRate2", tips::taxRate},
        {"zeibikigo2", tips::afterTax},
        {"txtMoneyuri2", tips::sale},
        {"zanzonkikan2", tips::period},
        {"rimawari2", tips::compoundYield},
        {"Command21", tips::importYears},
        {"Command22", "残存期間を消去出来る。"},
        {"Command14", tips::exit},
        {"Command16", tips::clearAll},
        {"Command15", tips::run},
        // 残存期間
        {"Combo1", tips::start},
        {"Combo2", tips::start},
        {"Combo3", tips::start},
        {"Combo4", tips::start},
        {"Command4", tips::today},
        {"Command5", "計算開始日を消去出来ます。"},
        {"Combo5", tips::end},
        {"Combo6", tips::end},
        {"Combo7", tips::end},
        {"Combo8", "最終の日を入力して下さい。初期値は、本日の日付が入力されています。"
                   "これは、修正て゜きます。"},
        {"Command6", tips::today},
        {"Command7", "満期償還日を消去出来ます。"},
        {"nisuu", tips::days},
        {"nensuu", "計算開始日から満期償還日に最も近い応答日までの年数(整数)を表示します。"},
        {"nokorinisuu", "年数の残りの日数を表示します。"},
        {"zanzon", "365日で割って、年数に変換します。"},
        {"zanzonkikanText", tips::yearsForYield},
        {"Command8", tips::exit},
        {"Command2", tips::clearAll},
        {"Command1", tips::run},
    };
    for (const auto& c : cases)
        EXPECT_EQ(find(c.name)->toolTip(), c.tooltip) << c.name;
}

} // namespace
