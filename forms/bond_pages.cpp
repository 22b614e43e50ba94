#include "forms/pages.h"
#include "forms/rows.h"

#include <string>

namespace kalmoren::forms {

namespace {

using namespace rows;

// Tooltips that the bond pages share word for word.
const std::string purchaseTip = "購入価格、発行価格、取得価格の何れかを入力して下さい。";
const std::string saleTip = "償還価格、売却価格の何れかを入力して下さい。";
const std::string taxRateTip = "税率を入力してください。必要ない場合は、空白で結構です。";
// A period the user may type or import from the remaining-period page.
const std::string periodFieldTip =
    "直接入力出来ます。計算入力する場合は、残存期間のタブをクリックすれば、"
    "求める事が出来る。取込ボタンを押せば、ここへ表示されます。";
const std::string importPeriodTip = "残存期間のタブを押して求めた、残存期間を取込むことが出来る。";

// Up to "100.9972602", a remaining period imported whole.
constexpr int periodLength = 10;

// The row of a bond page's period, on a pink strip that reaches 120 above the
// field and 120 below it: black caption and unit, the field, "取込" and a
// "消去" that empties the field.
struct PeriodRow {
    int y;
    const char* caption;
    const char* unit;
    std::string tooltip; // of the strip, the caption and the unit
    const char* fieldName;
    std::string fieldTooltip;
    const char* importName;
    std::string importTooltip;
    const char* clearName;
    const char* clearTooltip;
};

std::vector<Control> periodRow(const PeriodRow& period)
{
    const Row row{pageColumns,        period.y,       {period.caption, 975},
                  {period.unit, 255}, Colour::onPink, period.tooltip};
    Control clear =
        smallButton(period.clearName, 5160, period.y, "消去", period.clearTooltip, "clearPeriod");
    clear.empties = {period.fieldName};
    std::vector<Control> controls{
        panel(rowStrip(period.y - 120), Colour::periodStrip, period.tooltip)};
    append(controls,
           {
               fieldRow(row, period.fieldName, "period", periodLength, period.fieldTooltip),
               {smallButton(period.importName, 4320, period.y, "取込", period.importTooltip,
                            "importPeriod")},
               {clear},
           });
    return controls;
}

// The two discount pages share a layout and differ in these.
struct DiscountLook {
    Frame frame;
    const char* purchasePrice;
    const char* taxRate;
    const char* afterTaxPrice;
    const char* salePrice;
    int salePriceLength;
    PeriodRow period;
    const char* yield;
    const char* yieldTip;
    Place cornerOutline;
    bool tabStartsAtTaxRate;
};

Page discountPage(const DiscountLook& look)
{
    // The purchase, tax-rate and after-tax rows stand in this box, placed
    // from the inside corner of its border: page twips less the box's place.
    const Place box{1800, 240, 4215, 2175};
    const Columns boxColumns{2040 - box.x, 2880 - box.x, 5040 - box.x};
    const auto boxRow = [&](int pageY, Label caption, Label unit, std::string tooltip) {
        return Row{boxColumns,      pageY - box.y,         std::move(caption),
                   std::move(unit), Colour::onBlueOrOlive, std::move(tooltip)};
    };
    const Row purchase = boxRow(480, {"購入価格", 975}, yen, purchaseTip);
    const Row taxRate = boxRow(1080, {"税率", 615}, percent, taxRateTip);
    const Row afterTax = boxRow(1680, {"税引後", 735}, yen, "税金を上乗せした税引後の価格となる。");
    const Row sale{pageColumns, 2640, {"売却価格", 975}, yen, Colour::onBlueOrOlive, saleTip};
    const Row yield{pageColumns,           4440,         {"利回り", 975}, percent,
                    Colour::onBlueOrOlive, look.yieldTip};

    Page page = framedPage(look.frame);
    append(page.controls,
           {
               // Made first, so that the input panel hides all but its top and
               // left edges.
               {outline(look.cornerOutline, Colour::windowText)},
               {panel(inputPanel(120, 3975), Colour::inputPanel)},
               // The purchase row's caption stands on the page, left of the
               // box; its unit in the box.
               {rowCaption(purchase, pageColumns.caption, 480 + labelDrop)},
               {{.kind = Kind::insetBox,
                 .place = box,
                 .colour = Colour::inputPanel,
                 .children = joined({
                     {outline({1920 - box.x, 960 - box.y, 3930, 1215}, Colour::rowOutline)},
                     {rowUnit(purchase),
                      field(purchase, look.purchasePrice, "purchasePrice", 7, purchaseTip)},
                     fieldRow(taxRate, look.taxRate, "taxRate", 7, taxRateTip),
                     resultRow(afterTax, look.afterTaxPrice, "afterTaxPrice"),
                 })}},
               fieldRow(sale, look.salePrice, "salePrice", look.salePriceLength, saleTip),
               periodRow(look.period),
               {panel(inputPanel(4200, 855), Colour::inputPanel)},
               {panel(rowStrip(4320), Colour::resultPanel, look.yieldTip)},
               resultRow(yield, look.yield, "yield"),
           });

    page.tabOrder = {look.purchasePrice, look.taxRate, look.salePrice, look.period.fieldName};
    if (look.tabStartsAtTaxRate)
        std::swap(page.tabOrder[0], page.tabOrder[1]);
    page.emptiedByClear = {look.purchasePrice, look.salePrice, look.period.fieldName,
                           look.yield,         look.taxRate,   look.afterTaxPrice};
    return page;
}

} // namespace

Page couponPage()
{
    Page page = framedPage({
        .role = PageRole::coupon,
        .tab = "利付債",
        .names = {"Picture4", "Command3", "Command9", "Command10"},
        .purpose = "利付き債の利回り、直利を求める事が出来ます。",
    });
    // Red on the light blue panel.
    const auto row = [](int y, Label caption, Label unit, std::string tooltip) {
        return Row{pageColumns,       y, std::move(caption), std::move(unit), Colour::onBlueOrOlive,
                   std::move(tooltip)};
    };
    append(page.controls,
           {
               {panel(inputPanel(120, 3375), Colour::inputPanel)},
               {outline(rowStrip(2760), Colour::rowOutline)},
               fieldRow(row(240, {"クーポン", 855}, percent, "クーポン・レートを入力して下さい。"),
                        "txtRate", "couponRate", 7, "クーポンを入力して下さい。"),
               fieldRow(row(840, {"購入価格", 975}, yen, purchaseTip), "txtMoneykai",
                        "purchasePrice", 7, purchaseTip),
               fieldRow(row(1440, {"売却価格", 975}, yen, saleTip), "txtMoneyuri", "salePrice", 6,
                        saleTip),
               periodRow({
                   .y = 2160,
                   .caption = "残存期間",
                   .unit = "年",
                   .tooltip = "直接入力出来ます。計算入力する場合は、残存期間のタブを"
                              "クリックすれば、求める事が出来る。同時に、ここへ表示さ"
                              "れます。",
                   .fieldName = "zanzonkikan",
                   .fieldTooltip = periodFieldTip,
                   .importName = "Command17",
                   .importTooltip = importPeriodTip,
                   .clearName = "Command18",
                   .clearTooltip = "残存期間を消去出来る",
               }),
               fieldRow(row(2880, {"税率", 615}, percent, taxRateTip), "zeikinRate", "taxRate", 7,
                        taxRateTip),
               {panel(inputPanel(3600, 1455), Colour::inputPanel)},
               {panel(rowStrip(3720, 1215), Colour::resultPanel)},
               resultRow(row(3840, {"直利", 975}, percent, "直接利回りが表示されます。"),
                         "tiyokuri", "currentYield"),
               resultRow(row(4440, {"利回り", 975}, percent,
                             "応募者、最終、所有期間利回りの何れかが表示されます。"),
                         "rimawari", "yield"),
           });

    page.tabOrder = {"txtRate", "txtMoneykai", "txtMoneyuri", "zanzonkikan", "zeikinRate"};
    page.emptiedByClear = {"txtRate",  "txtMoneykai", "txtMoneyuri", "zanzonkikan",
                           "tiyokuri", "rimawari",    "zeikinRate"};
    return page;
}

Page shortDiscountPage()
{
    return discountPage({
        .frame =
            {
                .role = PageRole::shortDiscount,
                .tab = "一年以内割引債",
                .names = {"Picture5", "Command11", "Command13", "Command12"},
                .purpose = "一年以内割引債の利回りを求める事が出来ます。",
            },
        .purchasePrice = "txtMoneykai1",
        .taxRate = "zeikinRate1",
        .afterTaxPrice = "zeibikigo1",
        .salePrice = "txtMoneyuri1",
        .salePriceLength = 7,
        .period =
            {
                .y = 3360,
                .caption = "日数",
                .unit = "日",
                .tooltip = periodFieldTip,
                .fieldName = "zanzonkikan1",
                .fieldTooltip = periodFieldTip + "一年は、閏年の場合でも365日とする。",
                .importName = "Command19",
                .importTooltip = "残存期間のタブを押して求めた、日数を取込むことが出来る。",
                .clearName = "Command20",
                .clearTooltip = "日数を消去出来る。",
            },
        .yield = "rimawari1",
        .yieldTip = "利回り(単利)が表示されます。",
        .cornerOutline = {0, 0, 3615, 615},
        .tabStartsAtTaxRate = false,
    });
}

Page longDiscountPage()
{
    return discountPage({
        .frame =
            {
                .role = PageRole::longDiscount,
                .tab = "一年超割引債",
                .names = {"Picture7", "Command14", "Command16", "Command15"},
                .purpose = "一年超割引債の利回りを求める事が出来ます。",
            },
        .purchasePrice = "txtMoneykai2",
        .taxRate = "zeikinRate2",
        .afterTaxPrice = "zeibikigo2",
        .salePrice = "txtMoneyuri2",
        .salePriceLength = 6,
        .period =
            {
                .y = 3360,
                .caption = "残存期間",
                .unit = "年",
                .tooltip = periodFieldTip,
                .fieldName = "zanzonkikan2",
                .fieldTooltip = periodFieldTip,
                .importName = "Command21",
                .importTooltip = importPeriodTip,
                .clearName = "Command22",
                .clearTooltip = "残存期間を消去出来る。",
            },
        .yield = "rimawari2",
        .yieldTip = "利回り(複利)が表示されます。",
        .cornerOutline = {0, 0, 1335, 375},
        // Unlike the short-term page, Tab starts at the tax rate although the
        // purchase price stands above it.
        .tabStartsAtTaxRate = true,
    });
}

} // namespace kalmoren::forms
