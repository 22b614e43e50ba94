/*
 * Builds the page for discount bonds with more than a year left by handing one fixed description
 * to the shared discount-page base: object names, captions, tooltips, field length, outline and
 * Tab start, plus the calculation to run. The page differs from its short-term sibling only
 * through this table.
 */
#include "ui/long_discount_page.h"

#include "rules/bond_pages.h"
#include "ui/field_tips.h"

namespace kalmoren::ui {

namespace {

// Field names keep the numbered "2" suffix that tells this page's controls apart from the
// short-term page's.
const DiscountPageLook look{
    .frame =
        {
            .containerName = "Picture7",
            .purpose = "一年超割引債の利回りを求める事が出来ます。",
            .exitName = "Command14",
            .clearName = "Command16",
            .runName = "Command15",
        },
    .purchasePriceName = "txtMoneykai2",
    .taxRateName = "zeikinRate2",
    .afterTaxPriceName = "zeibikigo2",
    .salePriceName = "txtMoneyuri2",
    .salePriceLength = 6,
    .periodName = "zanzonkikan2",
    .yieldName = "rimawari2",
    .importName = "Command21",
    .clearPeriodName = "Command22",
    .periodCaption = "残存期間",
    .periodUnit = "年",
    .periodTip = tips::periodField,
    .importTip = tips::importPeriod,
    .clearPeriodTip = "残存期間を消去出来る。",
    .yieldTip = "利回り(複利)が表示されます。",
    .cornerOutline = {0, 0, 1335, 375},
    // Unlike the short-term page, Tab starts at the tax rate although the
    // purchase price stands above it.
    .taxRateFirst = true,
    .run = runLongDiscountPage,
};

} // namespace

// Nothing to do here: the base lays out and wires everything from look.
LongDiscountPage::LongDiscountPage(Services& services, QWidget* parent)
    : DiscountPage(services, look, parent)
{
}

} // namespace kalmoren::ui
