#include "ui/pages/long_discount_page.h"

#include "page_rules/bond_pages.h"
#include "ui/pages/field_tips.h"

namespace kalmoren::ui {

namespace {

const DiscountPageLook look{
    .frame =
        {
            .names = {.container = "Picture7",
                      .exit = "Command14",
                      .clear = "Command16",
                      .run = "Command15"},
            .purpose = "一年超割引債の利回りを求める事が出来ます。",
        },
    .purchasePriceName = "txtMoneykai2",
    .taxRateName = "zeikinRate2",
    .afterTaxPriceName = "zeibikigo2",
    .salePriceName = "txtMoneyuri2",
    .salePriceLength = 6,
    .period =
        {
            .caption = "残存期間",
            .unit = "年",
            .fieldName = "zanzonkikan2",
            .fieldTooltip = tips::periodField,
            .importName = "Command21",
            .importTooltip = tips::importPeriod,
            .clearName = "Command22",
            .clearTooltip = "残存期間を消去出来る。",
        },
    .yieldName = "rimawari2",
    .yieldTip = "利回り(複利)が表示されます。",
    .cornerOutline = {0, 0, 1335, 375},
};

} // namespace

LongDiscountPage::LongDiscountPage(Services& services, QWidget* parent)
    // Unlike the short-term page, Tab starts at the tax rate although the
    // purchase price stands above it.
    : DiscountPage(services, look, runLongDiscountPage, TabStart::taxRate, parent)
{
}

} // namespace kalmoren::ui
