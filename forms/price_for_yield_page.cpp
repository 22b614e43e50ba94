/*
 * Describes the price-for-yield page on top of the shared frame, which has no title picture here.
 * A bond list picks one of three bond pages. Rows marked with perChoice change their captions,
 * units or greying to follow that list, with each vector indexed in the list's order. Inputs stand
 * in the left panels and results in the right ones. An eleven-row ladder sits below the results.
 * The page ends by setting the Tab order and what 消去 empties.
 */
#include "forms/bond_words.h"
#include "forms/pages.h"
#include "forms/rows.h"

#include <array>
#include <string>

namespace kalmoren::forms {

namespace {

using namespace rows;
using namespace words;

// The bond pages the page turns round, in the order of their tabs and of the
// bond list's choices.
constexpr std::array bondPages{PageRole::coupon, PageRole::shortDiscount, PageRole::longDiscount};

// The input rows stand left, the results right of them above the ladder; the
// button column keeps its place on every page.
constexpr Columns inputColumns{240, 1560, 3720};
// These columns start at x 4680, inside the result panel at 4560. The input columns start at 240,
// inside the input panel at 120.
constexpr Columns resultColumns{4680, 5760, 7920};

// A row's caption and unit follow the bond chosen: the period counts days on
// the short-term page, years on the others.
std::vector<Control> followingRow(std::vector<Control> row, const std::vector<Words>& words)
{
    // Splits each Words into a caption text and a unit text. The three vectors then stay
    // index-aligned with the bond choices.
    std::vector<std::string> captions;
    std::vector<std::string> units;
    for (const Words& each : words) {
        captions.push_back(each.caption);
        units.push_back(each.unit);
    }
    // The row is taken as caption, unit and field in that order, and it must hold at least three
    // controls. Any perChoice those three had is replaced.
    row[0].perChoice = {.list = "bond", .texts = captions};
    row[1].perChoice = {.list = "bond", .texts = units};
    row[2].perChoice = {.list = "bond", .words = words};
    return row;
}

// A row that counts only for some bonds: greyed for the others.
std::vector<Control> applyingRow(std::vector<Control> row, const std::vector<bool>& applies)
{
    // Every control in the row gets the same applies vector, which replaces any perChoice it had.
    for (Control& control : row)
        control.perChoice = {.list = "bond", .applies = applies};
    return row;
}

Control choiceList(const Row& row, std::string name, Place place, std::vector<std::string> choices,
                   int chosen)
{
    // The accessible words come from the row's caption and unit texts, so a screen reader calls
    // the list by the same words as the row's caption.
    return {.kind = Kind::choiceList,
            .name = std::move(name),
            .place = place,
            .tooltip = row.tooltip,
            .colour = Colour::white,
            .font = Font::entry,
            .role = row.role,
            .choices = std::move(choices),
            .chosen = chosen,
            .words = {row.caption.text, row.unit.text}};
}

} // namespace

Page priceForYieldPage()
{
    Page page = framedPage({
        .role = PageRole::priceForYield,
        .tab = "価格逆算",
        .names = {"Picture10", "Command23", "Command24", "Command25"},
        .purpose = "目標の利回りとなる購入価格を、逆算して求める事が出来ます。",
        .titlePicture = false,
    });
    // These are the page's own fields. The period captions and units below are read from the
    // fields of each bond page instead.
    const PageFields& fields = pageFields(PageRole::priceForYield);
    // Only the caption width changes from row to row; every input row uses the input columns and
    // the same unit size.
    const auto inputRow = [](const InputField& input, int y, int captionWidth,
                             std::string tooltip) {
        return rowOf(input, inputColumns, y, {captionWidth, moneyUnit}, Colour::onBlueOrOlive,
                     std::move(tooltip));
    };
    const auto resultRow = [](const ResultField& result, int y, int captionWidth,
                              std::string tooltip, std::string name) {
        return rows::resultRow(rowOf(result, resultColumns, y, {captionWidth, moneyUnit},
                                     Colour::onBlueOrOlive, std::move(tooltip)),
                               std::move(name));
    };

    const std::string periodTip = "残存期間を入力して下さい。一年以内割引債の場合は、日数を入力"
                                  "して下さい。一年は、閏年の場合でも365日とする。";
    std::vector<Words> periodWords;
    // Walks the bond pages in bondPages order. periodWords[0] is therefore the coupon page's
    // period caption and unit, matching choice 0, 利付債.
    for (const PageRole bond : bondPages) {
        const InputField& period = pageFields(bond).input(InputRole::period);
        periodWords.push_back({std::string(period.caption), std::string(period.unit)});
    }
    const Row bond = inputRow(fields.input(InputRole::bond), 240, 495,
                              "逆算する債券を選んで下さい。選んだ債券のタブと同じ計算をします。");
    const Row coupon = inputRow(fields.input(InputRole::couponRate), 840, 855, couponCaptionTip);
    const Row target = inputRow(fields.input(InputRole::targetYield), 3375, 1215,
                                "求める利回りを入力して下さい。この利回り以上となる、最も高い"
                                "購入価格を求めます。");
    const Row tick = inputRow(fields.input(InputRole::tick), 3975, 495,
                              "購入価格の刻みを選んで下さい。初期値は、0.01円です。");
    // Index 0 is the coupon bond, so the coupon row and the current yield are greyed while either
    // discount bond is chosen.
    const std::vector<bool> onCouponOnly{true, false, false};
    const std::string ladderTip = "求めた購入価格と、その上下五つの刻みの価格での利回りが表示さ"
                                  "れます。▶の行が、求めた購入価格です。";

    // Each panel is listed before the rows placed on it. Input rows step by 600 twips from 240 to
    // 2640 inside the first panel (y 120 to 3135), and the target and tick rows sit in the second
    // panel (3255 to 4470). Combo10 starts at index 2, "0.01", which matches the tick tooltip's
    // initial 0.01円.
    append(
        page.controls,
        {
            {panel({120, 120, 4200, 3015}, Colour::inputPanel)},
            {rowCaption(bond),
             choiceList(bond, "Combo9", {840, 240, 2535, 405},
                        {"利付債", "一年以内割引債", "一年超割引債"}, 0),
             smallButton("Command26", 3480, 240, "取込",
                         "選んだ債券のタブに入力した、クーポン、売却価格、残存期間、税率を"
                         "取込むことが出来る。",
                         "importBond")},
            applyingRow(fieldRow(coupon, "txtRate3", couponFieldTip), onCouponOnly),
            fieldRow(inputRow(fields.input(InputRole::salePrice), 1440, 975, saleTip),
                     "txtMoneyuri3", saleTip),
            followingRow(fieldRow(inputRow(fields.input(InputRole::period), 2040, 975, periodTip),
                                  "zanzonkikan3", periodTip),
                         periodWords),
            fieldRow(inputRow(fields.input(InputRole::taxRate), 2640, 615, taxRateTip),
                     "zeikinRate3", taxRateTip),
            {panel({120, 3255, 4200, 1215}, Colour::inputPanel)},
            fieldRow(target, "txtMokuhyo", target.tooltip),
            {rowCaption(tick),
             choiceList(tick, "Combo10", {inputColumns.box, 3975, boxWidth, 405},
                        {"1", "0.1", "0.01", "0.001"}, 2),
             rowUnit(tick)},
            {panel({4440, 120, 4095, 2295}, Colour::inputPanel)},
            {panel({4560, 240, 3855, 2055}, Colour::resultPanel)},
            resultRow(fields.result(ResultRole::purchasePrice), 360, 975,
                      "目標利回り以上となる、刻みの上で最も高い購入価格が表示されます。",
                      "kaikakaku"),
            applyingRow(resultRow(fields.result(ResultRole::currentYield), 840, 495,
                                  currentYieldTip, "tiyokuri3"),
                        onCouponOnly),
            applyingRow(resultRow(fields.result(ResultRole::afterTaxPrice), 1320, 735, afterTaxTip,
                                  "zeibikigo3"),
                        {false, true, true}),
            resultRow(fields.result(ResultRole::yield), 1800, 735,
                      "求めた購入価格での利回りが表示されます。", "rimawari3"),
            {{.kind = Kind::ladder,
              .name = "kakakuhyou",
              .place = {4440, 2535, 2085, 2565},
              .tooltip = ladderTip,
              .colour = Colour::result,
              .role = "ladder",
              .rows = 11,
              .words = {"価格表", ""}}},
        });

    // Only entries and lists get a Tab stop. The results and the ladder are read-only and are left
    // out.
    page.tabOrder = {"Combo9",      "txtRate3",   "txtMoneyuri3", "zanzonkikan3",
                     "zeikinRate3", "txtMokuhyo", "Combo10"};
    // Both choice lists are left out, because a choice list keeps its choice on 消去. The results
    // and the ladder are emptied along with the inputs.
    page.emptiedByClear = {"txtRate3",   "txtMoneyuri3", "zanzonkikan3", "zeikinRate3",
                           "txtMokuhyo", "kaikakaku",    "tiyokuri3",    "zeibikigo3",
                           "rimawari3",  "kakakuhyou"};
    return page;
}

} // namespace kalmoren::forms
