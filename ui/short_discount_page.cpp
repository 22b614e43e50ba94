/*
 * Sets up the page for discount bonds with at most a year left. It gives DiscountPage one fixed
 * look: the object names of its frame, fields and buttons, a period counted in days, the page's
 * tips, and runShortDiscountPage as the rule it runs.
 */
#include "ui/short_discount_page.h"

#include "rules/bond_pages.h"
#include "ui/field_tips.h"

namespace kalmoren::ui {

namespace {

// Built once at namespace scope. The period tip adds to the shared field tip the rule that a year
// counts as 365 days, even in a leap year.
const DiscountPageLook look{
    .frame =
        {
            .containerName = "Picture5",
            .purpose = "一年以内割引債の利回りを求める事が出来ます。",
            .exitName = "Command11",
            .clearName = "Command13",
            .runName = "Command12",
        },
    .purchasePriceName = "txtMoneykai1",
    .taxRateName = "zeikinRate1",
    .afterTaxPriceName = "zeibikigo1",
    .salePriceName = "txtMoneyuri1",
    .salePriceLength = 7,
    .periodName = "zanzonkikan1",
    .yieldName = "rimawari1",
    .importName = "Command19",
    .clearPeriodName = "Command20",
    .periodCaption = "日数",
    .periodUnit = "日",
    .periodTip = tips::periodField + "一年は、閏年の場合でも365日とする。",
    .importTip = "残存期間のタブを押して求めた、日数を取込むことが出来る。",
    .clearPeriodTip = "日数を消去出来る。",
    .yieldTip = "利回り(単利)が表示されます。",
    .cornerOutline = {0, 0, 3615, 615},
    .taxRateFirst = false,
    .run = runShortDiscountPage,
};

} // namespace

ShortDiscountPage::ShortDiscountPage(Services& services, QWidget* parent)
    : DiscountPage(services, look, parent)
{
}

} // namespace kalmoren::ui
