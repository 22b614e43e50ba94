/*
 * Builds the remaining-period page as a framed page, two date strips for the start and end dates,
 * and then the panels, inset box and five result rows. All of them are appended to the page's
 * controls in drawing order. Each strip's roles take its date's name as prefix, as in "start.era"
 * or "end.clear". The result names given here appear again in the page's clear list.
 */
#include "forms/pages.h"
#include "forms/rows.h"

#include <array>
#include <string>

namespace kalmoren::forms {

namespace {

using namespace rows;

// One date strip: its caption, the era, era-year, month and day lists with
// the units between them, "本日" and a "消去" that puts the lists back to
// "----". The date's input names it in the page's rules ("start", "end").
struct DateStrip {
    // The start strip uses 0 and the end strip 720, so the end's panel begins at 840 and its lists
    // at 960.
    int top;
    std::array<const char*, 4> lists; // era, era year, month, day
    const char* todayName;
    const char* clearName;
    std::string tooltip;
    std::string dayTooltip;
    const char* clearTooltip;
    // Only the "日" unit's height differs between strips: 375 for the start date and 255 for the
    // end date.
    int dayUnitHeight;
};

// The panel comes first so the other controls are drawn on it. From the caption to the "日" unit,
// each piece starts 105 past the end of the one before. For example, the era-year list ends at
// 2880 + 855 = 3735 and its "年" unit starts at 3840.
std::vector<Control> dateStrip(const InputField& date, const DateStrip& strip)
{
    const int top = strip.top;
    const std::string part(date.name);
    const std::string dateCaption(date.caption);
    // Each list is named by the strip's caption and the unit to its right;
    // the era list has none and is called by what it holds.
    const auto list = [&](int index, DatePart datePart, const char* role, int x, int width,
                          const char* word, const std::string& tooltip) {
        // The words pair the strip's caption with the list's unit word, just as a row's field
        // pairs its caption and unit.
        return Control{.kind = Kind::dateList,
                       .name = strip.lists[std::size_t(index)],
                       .place = {x, top + 240, width, 405},
                       .tooltip = tooltip,
                       .colour = Colour::white,
                       .font = Font::entry,
                       .role = part + "." + role,
                       .datePart = datePart,
                       .words = {dateCaption, word}};
    };
    const auto unit = [&](int x, int width, int height, const char* text) {
        return caption({x, top + 360, width, height}, text, Colour::onBlueOrOlive, strip.tooltip);
    };
    // The clear button is built apart so its empties can be filled; the today button ends at 6840
    // + 735 = 7575, 105 before it.
    Control clear =
        smallButton(strip.clearName, 7680, top + 240, "消去", strip.clearTooltip, part + ".clear");
    // Its "消去" thus empties exactly this strip's four lists, not the other date's lists or any
    // result.
    clear.empties.assign(strip.lists.begin(), strip.lists.end());
    return {
        panel({120, top + 120, 8415, 615}, Colour::inputPanel, strip.tooltip),
        caption({480, top + 360, 1215, 255}, dateCaption, Colour::onBlueOrOlive, strip.tooltip),
        list(0, DatePart::era, "era", 1800, 975, "元号", strip.tooltip),
        list(1, DatePart::eraYear, "eraYear", 2880, 855, "年", strip.tooltip),
        list(2, DatePart::month, "month", 4200, 855, "月", strip.tooltip),
        list(3, DatePart::day, "day", 5520, 855, "日", strip.dayTooltip),
        unit(3840, 255, 375, "年"),
        unit(5160, 255, 375, "月"),
        unit(6480, 375, strip.dayUnitHeight, "日"),
        smallButton(strip.todayName, 6840, top + 240, "本日",
                    "本日の日付を入力する場合に使えます。", part + ".today"),
        clear,
    };
}

} // namespace

Page remainingPeriodPage()
{
    Page page = framedPage({
        .role = PageRole::remainingPeriod,
        .tab = "残存期間",
        .names = {"Picture1", "Command8", "Command2", "Command1"},
        .purpose = "利回り計算の為の残存期間を、求める事が出来ます。",
        .titlePicture = false,
        .clearFace = Colour::greyFace,
    });
    const std::string startTip = "計算開始日を入力して下さい。";
    const std::string endTip = "満期償還日または、売却日を入力して下さい。";
    const std::string periodTip = "利回り計算の為の残存期間を、表示します。";
    // Captions and units are black on the pink strips, red elsewhere; right
    // of the inset box the results and units stand further right.
    const Columns insetColumns{2040, 3120, 5280};
    const PageFields& fields = pageFields(PageRole::remainingPeriod);
    // Every result row gets countUnit (255) as its unit width; only the caption width varies, from
    // 735 to 975.
    const auto row = [&](ResultRole role, Columns columns, int y, int captionWidth, Colour colour,
                         std::string tooltip) {
        return rowOf(fields.result(role), columns, y, {captionWidth, countUnit}, colour,
                     std::move(tooltip));
    };
    // The days and remainingYears rows stand in the periodStrip panels that start 120 above them
    // (1680 and 4320), which is why they take onPink.
    const Row days = row(ResultRole::days, pageColumns, 1800, 735, Colour::onPink,
                         "計算開始日から満期償還日までの日数を計算表示します。");
    const Row wholeYears =
        row(ResultRole::wholeYears, pageColumns, 2400, 855, Colour::onBlueOrOlive,
            "計算開始日から満期償還日に最も近い応答日までの年数(整数)を表示します。");
    // The daysLeft and fractionOfYear rows lie inside the inset box, which spans 2880 to 4215, so
    // they use insetColumns. With boxWidth 2055 their result runs from 3120 to 5175 and the unit
    // stands at 5280. That is the same 105 gap as pageColumns (1800 + 2055 = 3855, unit at 3960).
    const Row daysLeft = row(ResultRole::daysLeft, insetColumns, 3000, 975, Colour::onBlueOrOlive,
                             "年数の残りの日数を表示します。");
    const Row fractionOfYear = row(ResultRole::fractionOfYear, insetColumns, 3600, 975,
                                   Colour::onBlueOrOlive, "365日で割って、年数に変換します。");
    const Row remainingYears =
        row(ResultRole::remainingYears, pageColumns, 4440, 975, Colour::onPink, periodTip);

    // Pieces are appended in the order they are drawn, so the panels, box and outline come before
    // the rows they frame.
    append(page.controls,
           {
               dateStrip(fields.input(InputRole::start),
                         {
                             .top = 0,
                             .lists = {"Combo1", "Combo2", "Combo3", "Combo4"},
                             .todayName = "Command4",
                             .clearName = "Command5",
                             .tooltip = startTip,
                             .dayTooltip = startTip,
                             .clearTooltip = "計算開始日を消去出来ます。",
                             .dayUnitHeight = 375,
                         }),
               dateStrip(fields.input(InputRole::end),
                         {
                             .top = 720,
                             .lists = {"Combo5", "Combo6", "Combo7", "Combo8"},
                             .todayName = "Command6",
                             .clearName = "Command7",
                             .tooltip = endTip,
                             .dayTooltip = "最終の日を入力して下さい。初期値は、本日の日付が入"
                                           "力されています。これは、修正て゜きます。",
                             .clearTooltip = "満期償還日を消去出来ます。",
                             .dayUnitHeight = 255,
                         }),
               {panel(inputPanel(1560, 3495), Colour::inputPanel)},
               {panel(rowStrip(1680), Colour::periodStrip)},
               // The box is drawn under the rows that stand in it, which lie
               // on the page.
               {{.kind = Kind::insetBox,
                 .place = {1800, 2880, 4215, 1335},
                 .colour = Colour::inputPanel}},
               {outline({1920, 3480, 3855, 615}, Colour::rowOutline)},
               {panel(rowStrip(4320), Colour::periodStrip, periodTip)},
               resultRow(days, "nisuu"),
               resultRow(wholeYears, "nensuu"),
               // Its caption stands left of the inset box, 120 above the top
               // of its result.
               {rowCaption(daysLeft, pageColumns.caption, 2880), rowUnit(daysLeft),
                result(daysLeft, "nokorinisuu")},
               resultRow(fractionOfYear, "zanzon"),
               resultRow(remainingYears, "zanzonkikanText"),
           });

    // Only the eight date lists are in the tab order: the start strip's Combo1 to Combo4, then the
    // end strip's Combo5 to Combo8, each strip from era to day.
    page.tabOrder = {"Combo1", "Combo2", "Combo3", "Combo4",
                     "Combo5", "Combo6", "Combo7", "Combo8"};
    // The page-wide clear empties both strips' lists and the five result names given to result and
    // resultRow above. Renaming a result means renaming it here too.
    page.emptiedByClear = {"Combo1",      "Combo2", "Combo3",         "Combo4", "Combo5",
                           "Combo6",      "Combo7", "Combo8",         "nensuu", "nisuu",
                           "nokorinisuu", "zanzon", "zanzonkikanText"};
    return page;
}

} // namespace kalmoren::forms
