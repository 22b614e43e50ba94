#include "ui/pages/short_discount_page.h"

#include "page_rules/bond_pages.h"
#include "ui/pages/field_tips.h"

namespace kalmoren::ui {

namespace {

const DiscountPageLook look{
    .frame =
        {
            .names = {.container = "Picture5",
                      .exit = "Command11",
                      .clear = "Command13",
                      .run = "Command12"},
            .purpose = "一年以内割引債の利回りを求める事が出来ます。",
        },
    .purchasePriceName = "txtMoneykai1",
    .taxRateName = "zeikinRate1",
    .afterTaxPriceName = "zeibikigo1",
    .salePriceName = "txtMoneyuri1",
    .salePriceLength = 7,
    .period =
        {
            .caption = "日数",
            .unit = "日",
            .fieldName = "zanzonkikan1",
            .fieldTooltip = tips::periodField + "一年は、閏年の場合でも365日とする。",
            .importName = "Command19",
            .importTooltip = "残存期間のタブを押して求めた、日数を取込むことが出来る。",
            .clearName = "Command20",
            .clearTooltip = "日数を消去出来る。",
        },
    .yieldName = "rimawari1",
    .yieldTip = "利回り(単利)が表示されます。",
    .cornerOutline = {0, 0, 3615, 615},
};

} // namespace

ShortDiscountPage::ShortDiscountPage(Services& services, QWidget* parent)
    : DiscountPage(services, look, runShortDiscountPage, TabStart::purchasePrice, parent)
{
}

} // namespace kalmoren::ui
