#include "forms/pages.h"
#include "forms/rows.h"

#include <array>
#include <string>

namespace kalmoren::forms {

namespace {

using namespace rows;

// One date strip: its caption, the era, era-year, month and day lists with
// the units between them, "本日" and a "消去" that puts the lists back to
// "----". `part` names the date in the page's rules ("start", "end").
struct DateStrip {
    int top;
    const char* part;
    const char* caption;
    std::array<const char*, 4> lists; // era, era year, month, day
    const char* todayName;
    const char* clearName;
    std::string tooltip;
    std::string dayTooltip;
    const char* clearTooltip;
    int dayUnitHeight;
};

void addDateStrip(std::vector<Control>& to, const DateStrip& strip)
{
    const int top = strip.top;
    const std::string part = strip.part;
    to.push_back(panel({120, top + 120, 8415, 615}, Colour::inputPanel, strip.tooltip));
    to.push_back(
        caption({480, top + 360, 1215, 255}, strip.caption, Colour::onBlueOrOlive, strip.tooltip));
    // Each list is named by the strip's caption and the unit to its right;
    // the era list has none and is called by what it holds.
    const auto list = [&](int index, const char* role, int x, int width, const char* word,
                          const std::string& tooltip) {
        to.push_back({.kind = Kind::dateList,
                      .name = strip.lists[std::size_t(index)],
                      .place = {x, top + 240, width, 405},
                      .tooltip = tooltip,
                      .colour = Colour::white,
                      .font = Font::entry,
                      .role = part + "." + role,
                      .words = {strip.caption, word}});
    };
    list(0, "era", 1800, 975, "元号", strip.tooltip);
    list(1, "eraYear", 2880, 855, "年", strip.tooltip);
    list(2, "month", 4200, 855, "月", strip.tooltip);
    list(3, "day", 5520, 855, "日", strip.dayTooltip);
    const auto unit = [&](int x, int width, int height, const char* text) {
        to.push_back(
            caption({x, top + 360, width, height}, text, Colour::onBlueOrOlive, strip.tooltip));
    };
    unit(3840, 255, 375, "年");
    unit(5160, 255, 375, "月");
    unit(6480, 375, strip.dayUnitHeight, "日");
    to.push_back(smallButton(strip.todayName, 6840, top + 240, "本日",
                             "本日の日付を入力する場合に使えます。", part + ".today"));
    Control clear =
        smallButton(strip.clearName, 7680, top + 240, "消去", strip.clearTooltip, part + ".clear");
    clear.empties.assign(strip.lists.begin(), strip.lists.end());
    to.push_back(clear);
}

} // namespace

Page remainingPeriodPage()
{
    Page page =
        framedPage("残存期間", {"Picture1", "Command8", "Command2", "Command1"},
                   "利回り計算の為の残存期間を、求める事が出来ます。", false, Colour::greyFace);
    auto& controls = page.controls;
    const std::string startTip = "計算開始日を入力して下さい。";
    const std::string endTip = "満期償還日または、売却日を入力して下さい。";
    addDateStrip(controls, {
                               .top = 0,
                               .part = "start",
                               .caption = "計算開始日",
                               .lists = {"Combo1", "Combo2", "Combo3", "Combo4"},
                               .todayName = "Command4",
                               .clearName = "Command5",
                               .tooltip = startTip,
                               .dayTooltip = startTip,
                               .clearTooltip = "計算開始日を消去出来ます。",
                               .dayUnitHeight = 375,
                           });
    addDateStrip(controls, {
                               .top = 720,
                               .part = "end",
                               .caption = "満期償還日",
                               .lists = {"Combo5", "Combo6", "Combo7", "Combo8"},
                               .todayName = "Command6",
                               .clearName = "Command7",
                               .tooltip = endTip,
                               .dayTooltip = "最終の日を入力して下さい。初期値は、本日の日付が入"
                                             "力されています。これは、修正て゜きます。",
                               .clearTooltip = "満期償還日を消去出来ます。",
                               .dayUnitHeight = 255,
                           });

    const std::string periodTip = "利回り計算の為の残存期間を、表示します。";
    controls.push_back(panel({120, 1560, 6135, 3495}, Colour::inputPanel));
    controls.push_back(panel({360, 1680, 5655, 615}, Colour::periodStrip));
    controls.push_back(
        {.kind = Kind::insetBox, .place = {1800, 2880, 4215, 1335}, .colour = Colour::inputPanel});
    controls.push_back(outline({1920, 3480, 3855, 615}, Colour::rowOutline));
    controls.push_back(panel({360, 4320, 5655, 615}, Colour::periodStrip, periodTip));

    // Captions and units are black on the pink strips, red elsewhere; right
    // of the inset box the results and units stand further right.
    const Columns insetColumns{2040, 3120, 5280};
    const Label year{"年", 255};
    const Label day{"日", 255};
    addResultRow(controls,
                 {pageColumns,
                  1800,
                  {"日数", 735},
                  day,
                  Colour::onPink,
                  "計算開始日から満期償還日までの日数を計算表示します。"},
                 "nisuu", "days");
    addResultRow(controls,
                 {pageColumns,
                  2400,
                  {"年数", 855},
                  year,
                  Colour::onBlueOrOlive,
                  "計算開始日から満期償還日に最も近い応答日までの年数(整数)を表示します。"},
                 "nensuu", "wholeYears");
    // Its caption stands left of the inset box, 120 above the top of its result.
    const Row daysLeft{insetColumns,          3000,
                       {"残り日数", 975},     day,
                       Colour::onBlueOrOlive, "年数の残りの日数を表示します。"};
    controls.push_back(rowCaption(daysLeft, pageColumns.caption, 2880));
    controls.push_back(rowUnit(daysLeft));
    controls.push_back(result(daysLeft, "nokorinisuu", "daysLeft"));
    addResultRow(controls,
                 {insetColumns,
                  3600,
                  {"年に変換", 975},
                  year,
                  Colour::onBlueOrOlive,
                  "365日で割って、年数に変換します。"},
                 "zanzon", "fractionOfYear");
    addResultRow(controls, {pageColumns, 4440, {"残存期間", 975}, year, Colour::onPink, periodTip},
                 "zanzonkikanText", "remainingYears");

    page.tabOrder = {"Combo1", "Combo2", "Combo3", "Combo4",
                     "Combo5", "Combo6", "Combo7", "Combo8"};
    page.emptiedByClear = {"Combo1",      "Combo2", "Combo3",         "Combo4", "Combo5",
                           "Combo6",      "Combo7", "Combo8",         "nensuu", "nisuu",
                           "nokorinisuu", "zanzon", "zanzonkikanText"};
    return page;
}

} // namespace kalmoren::forms
