/*
 * Answers a spreadsheet's CSV book row by row with one of four calculations, whose captions and
 * refusal texts come from the pages' own fields and results. answerBook reads the header. chosen
 * then picks the calculation, either by name or by which calculation's needed captions the header
 * holds, and refuses duplicate and near-miss captions. positions maps each input to its column.
 * Each row is read by readRow into the texts and era dates the page would take, run through the
 * calculation's lambda, and written back as its raw text followed by result cells and a status
 * cell.
 */
#include "tools/csv_book.h"

#include "calc/compound_discount_yield.h"
#include "calc/coupon_yields.h"
#include "calc/remaining_period.h"
#include "calc/simple_discount_yield.h"
#include "forms/pages.h"
#include "numeric/number_text.h"
#include "page_rules/field_input.h"
#include "tools/cell_text.h"
#include "tools/csv_table.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace kalmoren {

namespace {

// The digits at the front of `text`, taken off it, as a number without
// leading zeros ("08" -> "8"); empty when there are none or too many.
std::optional<std::string> takeNumber(std::string_view& text, std::size_t mostDigits)
{
    // Counts the leading ASCII digits; find_if gives the end when every character is a digit.
    const auto digits =
        std::find_if(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; }) -
        text.begin();
    // A run with too many digits is refused, not cut short, so "20261" cannot be read as a
    // four-digit year.
    if (digits == 0 || std::size_t(digits) > mostDigits)
        return std::nullopt;
    unsigned value = 0;
    std::from_chars(text.data(), text.data() + digits, value);
    // The digits are consumed only on success; on refusal `text` is left as it was.
    text.remove_prefix(std::size_t(digits));
    return std::to_string(value);
}

bool takeText(std::string_view& text, std::string_view word)
{
    // Consumes `word` only when the text begins with it, leaving `text` untouched on a mismatch.
    if (!text.starts_with(word))
        return false;
    text.remove_prefix(word.size());
    return true;
}

// "令和8年3月21日", "平成元年1月8日": the first year of an era is written 元.
std::optional<EraDate> eraFormDate(std::string_view text)
{
    const auto& eras = eraEntries();
    // The search starts after the first entry, so that entry is never read from a cell; the first
    // era whose name begins the text is taken.
    const auto era = std::find_if(eras.begin() + 1, eras.end(),
                                  [&](const std::string& name) { return text.starts_with(name); });
    if (era == eras.end())
        return std::nullopt;
    text.remove_prefix(era->size());
    // The date is returned only once the whole text has matched, so a partial match such as "令和8年"
    // gives nothing.
    EraDate date{*era, {}, {}, {}};
    if (takeText(text, "元"))
        date.eraYear = "1";
    else if (const auto year = takeNumber(text, 4))
        date.eraYear = *year;
    else
        return std::nullopt;
    if (!takeText(text, "年"))
        return std::nullopt;
    const auto month = takeNumber(text, 2);
    if (!month || !takeText(text, "月"))
        return std::nullopt;
    const auto day = takeNumber(text, 2);
    // Anything left after 日 refuses the whole text.
    if (!day || !takeText(text, "日") || !text.empty())
        return std::nullopt;
    date.month = *month;
    date.day = *day;
    return date;
}

// "2026-03-21" or "2026/3/21".
std::optional<std::chrono::year_month_day> calendarDate(std::string_view text)
{
    const auto year = takeNumber(text, 4);
    // The first separator must be - or /, and the same one is required again after the month, so
    // "2026-3/21" is refused.
    if (!year || text.empty() || (text.front() != '-' && text.front() != '/'))
        return std::nullopt;
    const char separator = text.front();
    text.remove_prefix(1);
    const auto month = takeNumber(text, 2);
    if (!month || !takeText(text, std::string_view(&separator, 1)))
        return std::nullopt;
    const auto day = takeNumber(text, 2);
    if (!day || !text.empty())
        return std::nullopt;
    // stoi cannot overflow on at most four digits; ok() then refuses days the calendar lacks, such
    // as 2026-02-30.
    const std::chrono::year_month_day date{std::chrono::year{std::stoi(*year)},
                                           std::chrono::month{unsigned(std::stoi(*month))},
                                           std::chrono::day{unsigned(std::stoi(*day))}};
    return date.ok() ? std::optional(date) : std::nullopt;
}

// One input column of a calculation: the caption its page shows beside the
// field or date, and how many characters the field takes.
struct InputColumn {
    std::string caption;
    std::string unit{};   // "％", "円", ...; none for a date
    std::size_t room = 0; // 0 for a date
    // Set only for the tax rate column; such a column may be missing from the header or blank in a
    // row.
    bool mayBeEmpty = false;
};

// A row's inputs in the calculation's order, read as the page would take
// them: the fields' texts, or the dates as their lists' entries.
struct Inputs {
    // One text per field column in calculation order; date columns go to `dates` instead, so the
    // two vectors are indexed separately.
    std::vector<std::string> fields;
    std::vector<EraDate> dates;

    // Indexes the field texts only; dates are reached through `dates`.
    const std::string& operator[](std::size_t i) const { return fields[i]; }
};

struct Answer {
    std::vector<std::string> results; // empty unless the status is OK
    std::string status;
};

struct Calculation {
    // The name that --calc selects and that a tied header's message offers.
    std::string_view name;
    std::vector<InputColumn> inputs;
    std::vector<std::string> resultCaptions;
    // Into an answer kept from row to row, so that its room is reused.
    std::function<void(const Inputs&, Answer&)> run;
};

// Depth-first, so a parent comes before its children and the controls keep page order.
void collect(const std::vector<forms::Control>& controls, forms::Kind kind,
             std::vector<const forms::Control*>& into)
{
    for (const auto& control : controls) {
        if (control.kind == kind)
            into.push_back(&control);
        collect(control.children, kind, into);
    }
}

const forms::Control& withRole(const forms::Page& page, forms::Kind kind, std::string_view role)
{
    std::vector<const forms::Control*> controls;
    collect(page.controls, kind, controls);
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&](const forms::Control* c) { return c->role == role; });
    // A missing role means this table and the page disagree, hence logic_error rather than a
    // CsvError about the book.
    if (found == controls.end())
        throw std::logic_error("no control of role " + std::string(role) + " on " + page.tab);
    return **found;
}

// The page's fields of these roles as columns; the tax rate may stay empty,
// as the page allows.
std::vector<InputColumn> fieldColumns(const forms::Page& page,
                                      std::initializer_list<std::string_view> roles)
{
    std::vector<InputColumn> columns;
    for (const auto role : roles) {
        const auto& field = withRole(page, forms::Kind::field, role);
        // The field's maxLength becomes the column's room, which readRow hands to holdsAsIs and
        // pastedText.
        columns.push_back({field.words.caption, field.words.unit, std::size_t(field.maxLength),
                           role == "taxRate"});
    }
    return columns;
}

// Pairs a result's page role with the member of the results struct that holds its text.
template <typename Results>
using ResultRoles = std::vector<std::pair<std::string_view, std::string Results::*>>;

template <typename Results>
std::vector<std::string> resultCaptions(const forms::Page& page, const ResultRoles<Results>& roles)
{
    std::vector<std::string> captions;
    // Captions follow the order of `roles`, the same order answered() fills results in, so each
    // result cell sits under its caption.
    for (const auto& [role, member] : roles)
        captions.push_back(withRole(page, forms::Kind::result, role).words.caption);
    return captions;
}

// What the status column says of each refusal a calculation can give, with
// the captions its page shows: the beep the window would give, named.
using RefusalStatuses = std::vector<std::pair<Refusal, std::string>>;

void refused(Answer& answer, std::string_view status)
{
    answer.results.clear();
    answer.status = status;
}

template <typename Results>
void answered(RunOutcome<Results>&& outcome, const ResultRoles<Results>& roles,
              const RefusalStatuses& statuses, Answer& answer)
{
    if (outcome.isOk()) {
        // Results are moved out in role order; resize reuses the room left by earlier rows.
        answer.results.resize(roles.size());
        for (std::size_t i = 0; i < roles.size(); ++i)
            answer.results[i] = std::move(outcome.results.*roles[i].second);
        answer.status = statusOk;
        return;
    }
    if (outcome.kind == OutcomeKind::Rejected) {
        const auto named = std::find_if(statuses.begin(), statuses.end(),
                                        [&](const auto& s) { return s.first == outcome.refusal; });
        // Every refusal a calculation can return must have a status here; an unlisted one is
        // treated as a programming error.
        if (named == statuses.end())
            throw std::logic_error("a refusal without a status");
        return refused(answer, named->second);
    }
    // An outcome neither ok nor rejected gets this one shared status.
    refused(answer, "計算できません（値が範囲を超えるか、0で割ることになります）");
}

std::string isEmpty(const InputColumn& column)
{
    return column.caption + "が空欄です";
}

std::string readsZero(const InputColumn& column)
{
    return column.caption + "が0です";
}

Calculation couponCalculation()
{
    const auto page = forms::couponPage();
    // Static, so the lambda below can use it without capturing it, and it is built only once.
    static const ResultRoles<CouponResults> roles{{"currentYield", &CouponResults::currentYield},
                                                  {"yield", &CouponResults::yield}};
    auto inputs =
        fieldColumns(page, {"couponRate", "purchasePrice", "salePrice", "period", "taxRate"});
    // The indices follow the role list above: 0 coupon rate, 1 purchase price, 2 sale price, 3
    // period.
    const RefusalStatuses statuses{
        {Refusal::emptyCouponRate, isEmpty(inputs[0])},
        {Refusal::emptySalePrice, isEmpty(inputs[2])},
        {Refusal::emptyPurchasePrice, isEmpty(inputs[1])},
        {Refusal::emptyPeriod, isEmpty(inputs[3])},
        {Refusal::zeroPurchasePrice, readsZero(inputs[1])},
        {Refusal::zeroPeriod, readsZero(inputs[3])},
        {Refusal::periodTooLong, inputs[3].caption + "が20年を超えています"},
    };
    return {"couponYields", inputs, resultCaptions(page, roles),
            [statuses](const Inputs& a, Answer& answer) {
                // The five field texts go in column order, the tax rate last and possibly empty.
                answered(couponYields(a[0], a[1], a[2], a[3], a[4]), roles, statuses, answer);
            }};
}

using DiscountYield = RunOutcome<DiscountResults> (*)(std::string_view purchasePrice,
                                                      std::string_view salePrice,
                                                      std::string_view period,
                                                      std::string_view taxRate);

// Both discount pages: the refusals they share, then the period's range, each
// status given without the period's caption, which goes in front.
Calculation discountCalculation(std::string_view name, const forms::Page& page, DiscountYield run,
                                RefusalStatuses periodRange)
{
    static const ResultRoles<DiscountResults> roles{
        {"afterTaxPrice", &DiscountResults::afterTaxPrice}, {"yield", &DiscountResults::yield}};
    // Here the columns are 0 purchase price, 1 tax rate, 2 sale price, 3 period.
    auto inputs = fieldColumns(page, {"purchasePrice", "taxRate", "salePrice", "period"});
    RefusalStatuses statuses{
        {Refusal::emptySalePrice, isEmpty(inputs[2])},
        {Refusal::emptyPurchasePrice, isEmpty(inputs[0])},
        {Refusal::emptyPeriod, isEmpty(inputs[3])},
        {Refusal::zeroPurchasePrice, readsZero(inputs[0])},
        {Refusal::zeroPeriod, readsZero(inputs[3])},
    };
    // Each range status gets the period's caption in front, so the period caption followed by
    // "が365日を超えています" becomes the simple page's status.
    for (auto& [refusal, status] : periodRange)
        statuses.emplace_back(refusal, inputs[3].caption + status);
    // The columns run as the page's fields: purchase, tax, sale, period.
    return {name, inputs, resultCaptions(page, roles),
            [statuses, run](const Inputs& a, Answer& answer) {
                // DiscountYield takes purchase, sale, period and tax, so columns 0, 2, 3 and 1 are
                // passed in that order.
                answered(run(a[0], a[2], a[3], a[1]), roles, statuses, answer);
            }};
}

Calculation periodCalculation()
{
    const auto page = forms::remainingPeriodPage();
    static const ResultRoles<PeriodResults> roles{
        {"days", &PeriodResults::days},
        {"wholeYears", &PeriodResults::wholeYears},
        {"daysLeft", &PeriodResults::daysLeft},
        {"fractionOfYear", &PeriodResults::fractionOfYear},
        {"remainingYears", &PeriodResults::remainingYears}};
    // Two date columns: room stays 0, which readRow takes to mean a date, and their captions are
    // those of the era lists.
    const std::vector<InputColumn> inputs{
        {withRole(page, forms::Kind::dateList, "start.era").words.caption},
        {withRole(page, forms::Kind::dateList, "end.era").words.caption}};
    const RefusalStatuses statuses{
        {Refusal::endNotChosen, isEmpty(inputs[1])},
        {Refusal::endNoDate, inputs[1].caption + "が暦にない日付です"},
        {Refusal::startNotChosen, isEmpty(inputs[0])},
        {Refusal::startNoDate, inputs[0].caption + "が暦にない日付です"},
        {Refusal::startAfterEnd, inputs[0].caption + "が" + inputs[1].caption + "より後です"},
    };
    return {"remainingPeriod", inputs, resultCaptions(page, roles),
            [statuses](const Inputs& a, Answer& answer) {
                // Only dates are passed; the fields vector stays empty for this calculation.
                answered(remainingPeriod(a.dates[0], a.dates[1]), roles, statuses, answer);
            }};
}

const std::vector<Calculation>& calculations()
{
    // Built once, on first use; chosen() checks them in this order before ranking.
    static const std::vector<Calculation> all{
        couponCalculation(),
        discountCalculation("simpleDiscountYield", forms::shortDiscountPage(), simpleDiscountYield,
                            {{Refusal::periodTooLong, "が365日を超えています"}}),
        discountCalculation("compoundDiscountYield", forms::longDiscountPage(),
                            compoundDiscountYield,
                            {{Refusal::periodTooLong, "が5年を超えています"},
                             {Refusal::periodTooShort, "が1年以下です"}}),
        periodCalculation(),
    };
    return all;
}

// Where each input column stands in the header, or npos when it is missing.
std::vector<std::size_t> positions(const Calculation& calculation,
                                   const std::vector<std::string>& header)
{
    std::vector<std::size_t> at;
    for (const auto& input : calculation.inputs) {
        // namesInput decides whether a header cell names this input, given its caption and unit.
        const auto names = [&](const std::string& cell) {
            return namesInput(cell, input.caption, input.unit);
        };
        const auto found = std::find_if(header.begin(), header.end(), names);
        if (found == header.end()) {
            at.push_back(std::string::npos);
            continue;
        }
        // A second matching cell refuses the book either way; the message tells one caption
        // written twice from two different captions that both match.
        const auto again = std::find_if(found + 1, header.end(), names);
        if (again != header.end())
            throw CsvError(1, *found == *again
                                  ? "見出しに「" + *found + "」が二つあります"
                                  : "見出しに「" + input.caption + "」の列が二つあります（「" +
                                        *found + "」と「" + *again + "」）");
        // Positions are indices into the header's cells, which readRow uses to pick each row's
        // cells.
        at.push_back(std::size_t(found - header.begin()));
    }
    return at;
}

bool hasEveryNeededColumn(const Calculation& calculation, const std::vector<std::size_t>& at)
{
    // A missing column counts only when its input may not be empty, so an absent tax rate column
    // still fits.
    for (std::size_t i = 0; i < at.size(); ++i)
        if (at[i] == std::string::npos && !calculation.inputs[i].mayBeEmpty)
            return false;
    return true;
}

std::size_t neededColumns(const Calculation& calculation)
{
    return std::size_t(std::count_if(calculation.inputs.begin(), calculation.inputs.end(),
                                     [](const InputColumn& c) { return !c.mayBeEmpty; }));
}

// A column that holds an input's caption but is not taken for it ("旧税率",
// "税率2", "残存期間（日）"): the trader may have meant it as that input, and
// the rows would be answered without it.
void refuseNearMisses(const Calculation& calculation, const std::vector<std::size_t>& at,
                      const std::vector<std::string>& header)
{
    for (std::size_t column = 0; column < header.size(); ++column) {
        // Columns taken for an input are skipped; any other caption containing an input's caption
        // refuses the whole book.
        if (std::find(at.begin(), at.end(), column) != at.end())
            continue;
        for (const auto& input : calculation.inputs)
            if (header[column].find(input.caption) != std::string::npos)
                throw CsvError(1, "見出しの「" + header[column] + "」は「" + input.caption +
                                      "」の列として読めません。計算に使わない列なら "
                                      "--extra-column " +
                                      header[column] + " と指定してください");
    }
}

// The calculation the header names: of those whose needed columns are all
// there, the one that needs the most (the coupon page needs all the compound
// page does, and クーポン too).
const Calculation& chosen(const std::vector<std::string>& header, std::string_view name)
{
    const auto& all = calculations();
    if (!name.empty()) {
        const auto named = std::find_if(all.begin(), all.end(),
                                        [&](const Calculation& c) { return c.name == name; });
        if (named == all.end())
            throw std::invalid_argument("no calculation named " + std::string(name));
        // A named calculation still has its header checked: near misses first, then each missing
        // needed column.
        const auto at = positions(*named, header);
        refuseNearMisses(*named, at, header);
        for (std::size_t i = 0; i < at.size(); ++i)
            if (at[i] == std::string::npos && !named->inputs[i].mayBeEmpty)
                throw CsvError(1, "見出しに「" + named->inputs[i].caption + "」の列がありません");
        return *named;
    }
    // Without a name, every calculation whose needed columns all appear is a candidate.
    std::vector<const Calculation*> fitting;
    for (const auto& calculation : all)
        if (hasEveryNeededColumn(calculation, positions(calculation, header)))
            fitting.push_back(&calculation);
    // Ranked by needed columns: with the tax rate optional, the coupon calculation needs 4, each
    // discount calculation 3 and the period 2.
    std::sort(fitting.begin(), fitting.end(), [](const Calculation* a, const Calculation* b) {
        return neededColumns(*a) > neededColumns(*b);
    });
    if (fitting.empty()) {
        // A caption that is nearly an input's is the likelier reason.
        for (const auto& calculation : all)
            refuseNearMisses(calculation, positions(calculation, header), header);
        throw CsvError(1, "見出しから計算が決まりません（利付債なら クーポン、購入価格、売却価格、"
                          "残存期間、税率 の列が要ります）");
    }
    // Two top candidates with equal counts cannot be told apart, so --calc must decide; std::sort
    // is not stable, so their order is arbitrary.
    if (fitting.size() > 1 && neededColumns(*fitting[0]) == neededColumns(*fitting[1]))
        throw CsvError(1, "見出しが二つの計算に当てはまります（" + std::string(fitting[0]->name) +
                              "、" + std::string(fitting[1]->name) + "）。--calc で選んでください");
    // Near misses are checked only against the calculation finally taken.
    refuseNearMisses(*fitting[0], positions(*fitting[0], header), header);
    return *fitting[0];
}

// The header's captions, blanks around dropped; those the trader named as
// extra columns left empty, so that none of them is taken or refused.
std::vector<std::string> captionsOf(const CsvRow& header,
                                    const std::vector<std::string>& extraColumns)
{
    std::vector<std::string> captions;
    for (const auto& cell : header.cells) {
        // Compared trimmed, so an --extra-column value matches a caption with blanks around it.
        const std::string_view caption = trimmed(cell);
        const bool extra =
            std::find(extraColumns.begin(), extraColumns.end(), caption) != extraColumns.end();
        // Blanking rather than removing the caption keeps indices aligned with each row's cells.
        captions.emplace_back(extra ? std::string_view() : caption);
    }
    return captions;
}

struct ReadRow {
    Inputs inputs;
    std::vector<std::string> unreadable;
    std::vector<std::string> notOffered;
};

// Into `row`, whose vectors keep their room from the row before.
void readRow(const Calculation& calculation, const std::vector<std::size_t>& at,
             const std::vector<std::string>& cells, ReadRow& row)
{
    // clear keeps each vector's capacity from the row before.
    row.inputs.fields.clear();
    row.inputs.dates.clear();
    row.unreadable.clear();
    row.notOffered.clear();
    for (std::size_t i = 0; i < at.size(); ++i) {
        const auto& input = calculation.inputs[i];
        // A column absent from the header (npos) or past the end of a short row reads as an empty
        // cell.
        const std::string_view cell =
            at[i] < cells.size() ? std::string_view(cells[at[i]]) : std::string_view();
        if (input.room == 0) {
            const auto date = readDateCell(cell);
            if (date.read == DateCell::Read::notADate)
                row.unreadable.push_back(input.caption);
            else if (date.read == DateCell::Read::notOffered)
                row.notOffered.push_back(input.caption);
            // Pushed even when unreadable, so the dates keep their order; such a row is refused
            // before it is run.
            row.inputs.dates.push_back(date.date);
            continue;
        }
        // A spreadsheet's numbers are mostly what the field holds already.
        if (holdsAsIs(cell, input.room)) {
            row.inputs.fields.emplace_back(cell);
            continue;
        }
        // A blank cell is a field left empty; a paste of blanks would be refused.
        if (trimmed(cell).empty()) {
            row.inputs.fields.emplace_back();
            continue;
        }
        auto pasted = pastedText(cell, input.room);
        if (!pasted)
            row.unreadable.push_back(input.caption);
        // Likewise an unreadable field gets an empty text, so later fields keep their indices.
        row.inputs.fields.push_back(pasted ? std::move(*pasted) : std::string());
    }
}

std::string joined(const std::vector<std::string>& captions)
{
    std::string text;
    for (const auto& caption : captions)
        text += (text.empty() ? "" : "、") + caption;
    return text;
}

void answerRow(const Calculation& calculation, const std::vector<std::size_t>& at,
               const CsvRow& row, std::size_t headerWidth, ReadRow& read, Answer& answer)
{
    // Checked before reading: a row wider than the header, then an empty line, are refused without
    // looking at their cells.
    if (row.cells.size() > headerWidth)
        return refused(answer, "見出しより列の多い行です");
    if (row.raw.empty())
        return refused(answer, "空の行です");
    readRow(calculation, at, row.cells, read);
    std::string why;
    if (!read.unreadable.empty())
        why = "読めない値: " + joined(read.unreadable);
    if (!read.notOffered.empty())
        why += (why.empty() ? "" : "／") + ("リストにない日付: " + joined(read.notOffered));
    if (!why.empty())
        return refused(answer, why);
    calculation.run(read.inputs, answer);
}

void write(std::streambuf& out, const std::string& bytes)
{
    // Writes the bytes straight to the buffer, with no stream formatting.
    out.sputn(bytes.data(), std::streamsize(bytes.size()));
}

} // namespace

// Tries, in order, a blank cell, the era form and the calendar form.
DateCell readDateCell(std::string_view cell)
{
    const std::string_view text = trimmed(cell);
    if (text.empty()) {
        // A blank cell reads as a date whose four entries are all notChosen, so it is passed on
        // rather than counted unreadable.
        const std::string unchosen(notChosen);
        return {DateCell::Read::date, {unchosen, unchosen, unchosen, unchosen}};
    }
    if (const auto date = eraFormDate(text))
        return {isOfferedByLists(*date) ? DateCell::Read::date : DateCell::Read::notOffered, *date};
    if (const auto date = calendarDate(text)) {
        // A calendar date is turned into the lists' entries; when there are none, the cell is
        // notOffered with an empty date.
        const auto entries = todayInEraForm(*date);
        return entries ? DateCell{DateCell::Read::date, *entries}
                       : DateCell{DateCell::Read::notOffered, {}};
    }
    // Anything else is the default DateCell.
    return {};
}

BookSummary answerBook(std::streambuf& in, std::streambuf& out, const BookSettings& settings,
                       const std::function<void(std::size_t)>& onRow)
{
    // The first row is read apart so the separator can be guessed from it; ReplayBuffer then gives
    // it back ahead of the rest of `in`.
    std::string firstRow = takeFirstRow(in);
    if (firstRow.empty())
        throw CsvError(1, "ファイルが空です");
    const char separator = guessSeparator(firstRow);
    ReplayBuffer book(std::move(firstRow), in);
    CsvReader reader(book, separator);
    CsvRow header;
    reader.next(header);
    // chosen and positions both work on the trimmed captions, with extra columns blanked.
    const auto captions = captionsOf(header, settings.extraColumns);
    const Calculation& calculation = chosen(captions, settings.calculation);
    const auto at = positions(calculation, captions);

    // The header goes out as its raw text, then each result caption and the status caption after a
    // separator, ending in CRLF.
    std::string line = header.raw;
    for (const auto& caption : calculation.resultCaptions)
        (line += separator) += caption;
    ((line += separator) += statusCaption) += "\r\n";
    write(out, line);

    const std::size_t width = header.cells.size();
    BookSummary summary;
    CsvRow row;
    ReadRow read;
    Answer answer;
    while (reader.next(row)) {
        // Only a last row lacking both a line break and cells is refused; a short row ended by a
        // line break is answered.
        if (!reader.rowEndedByLineBreak() && row.cells.size() < width)
            throw CsvError(row.line,
                           "最後の行が途中で切れています（列が足りず、改行もありません）");
        answerRow(calculation, at, row, width, read, answer);
        line = row.raw;
        // Pads short rows: with a header of 5 cells and a row of 3, the raw text has 2 separators
        // and 2 more are added, so the first result lands in column 6 under its caption.
        line.append(width - std::min(width, row.cells.size()), separator);
        for (std::size_t i = 0; i < calculation.resultCaptions.size(); ++i) {
            line += separator;
            // Refused rows have no results, so their result cells stay empty.
            if (i < answer.results.size())
                appendCell(line, answer.results[i], separator);
        }
        line += separator;
        appendCell(line, answer.status, separator);
        line += "\r\n";
        write(out, line);
        ++summary.rows;
        // calculated counts only rows whose status is statusOk.
        if (answer.status == statusOk)
            ++summary.calculated;
        // onRow gets the running row count after each written row.
        if (onRow)
            onRow(summary.rows);
    }
    return summary;
}

} // namespace kalmoren
