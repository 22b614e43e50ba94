#include "books/book_header.h"

#include "books/cell_text.h"
#include "page_rules/field_input.h"

#include <algorithm>
#include <stdexcept>

namespace kalmoren {

namespace {

// Where each input column stands in the header, or npos when it is missing.
std::vector<std::size_t> positions(const PageRun& calculation,
                                   const std::vector<std::string>& header)
{
    std::vector<std::size_t> at;
    for (const auto& input : calculation.page.inputs) {
        const auto names = [&](const std::string& cell) {
            return namesInput(cell, input.caption, input.unit);
        };
        const auto found = std::find_if(header.begin(), header.end(), names);
        if (found == header.end()) {
            at.push_back(std::string::npos);
            continue;
        }
        const auto again = std::find_if(found + 1, header.end(), names);
        if (again != header.end())
            throw CsvError(1, *found == *again ? "見出しに「" + *found + "」が二つあります"
                                               : "見出しに「" + std::string(input.caption) +
                                                     "」の列が二つあります（「" + *found +
                                                     "」と「" + *again + "」）");
        at.push_back(std::size_t(found - header.begin()));
    }
    return at;
}

bool hasEveryNeededColumn(const PageRun& calculation, const std::vector<std::size_t>& at)
{
    for (std::size_t i = 0; i < at.size(); ++i)
        if (at[i] == std::string::npos && !calculation.page.inputs[i].mayBeEmpty)
            return false;
    return true;
}

std::size_t neededColumns(const PageRun& calculation)
{
    return std::size_t(std::count_if(calculation.page.inputs.begin(), calculation.page.inputs.end(),
                                     [](const InputField& c) { return !c.mayBeEmpty; }));
}

// A column that holds an input's caption but is not taken for it ("旧税率",
// "税率2", "残存期間（日）"): the trader may have meant it as that input, and
// the rows would be answered without it.
void refuseNearMisses(const PageRun& calculation, const std::vector<std::size_t>& at,
                      const std::vector<std::string>& header)
{
    for (std::size_t column = 0; column < header.size(); ++column) {
        if (std::find(at.begin(), at.end(), column) != at.end())
            continue;
        for (const auto& input : calculation.page.inputs)
            if (header[column].find(input.caption) != std::string::npos)
                throw CsvError(1, "見出しの「" + header[column] + "」は「" +
                                      std::string(input.caption) +
                                      "」の列として読めません。計算に使わない列なら "
                                      "--extra-column " +
                                      header[column] + " と指定してください");
    }
}

// The calculation the header names: of those whose needed columns are all
// there, the one that needs the most (the coupon page needs all the compound
// page does, and クーポン too).
const PageRun& chosen(const std::vector<std::string>& header, std::string_view name)
{
    const auto& all = pageRuns();
    if (!name.empty()) {
        const auto named =
            std::find_if(all.begin(), all.end(), [&](const PageRun& c) { return c.name == name; });
        if (named == all.end())
            throw std::invalid_argument("no calculation named " + std::string(name));
        const auto at = positions(*named, header);
        refuseNearMisses(*named, at, header);
        for (std::size_t i = 0; i < at.size(); ++i)
            if (at[i] == std::string::npos && !named->page.inputs[i].mayBeEmpty)
                throw CsvError(1, "見出しに「" + std::string(named->page.inputs[i].caption) +
                                      "」の列がありません");
        return *named;
    }
    std::vector<const PageRun*> fitting;
    for (const auto& calculation : all)
        if (hasEveryNeededColumn(calculation, positions(calculation, header)))
            fitting.push_back(&calculation);
    std::sort(fitting.begin(), fitting.end(), [](const PageRun* a, const PageRun* b) {
        return neededColumns(*a) > neededColumns(*b);
    });
    if (fitting.empty()) {
        // A caption that is nearly an input's is the likelier reason.
        for (const auto& calculation : all)
            refuseNearMisses(calculation, positions(calculation, header), header);
        throw CsvError(1, "見出しから計算が決まりません（利付債なら クーポン、購入価格、売却価格、"
                          "残存期間、税率 の列が要ります）");
    }
    if (fitting.size() > 1 && neededColumns(*fitting[0]) == neededColumns(*fitting[1]))
        throw CsvError(1, "見出しが二つの計算に当てはまります（" + std::string(fitting[0]->name) +
                              "、" + std::string(fitting[1]->name) + "）。--calc で選んでください");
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
        const std::string_view caption = trimmed(cell);
        const bool extra =
            std::find(extraColumns.begin(), extraColumns.end(), caption) != extraColumns.end();
        captions.emplace_back(extra ? std::string_view() : caption);
    }
    return captions;
}

} // namespace

BookColumns bookColumns(const CsvRow& header, std::string_view calculation,
                        const std::vector<std::string>& extraColumns)
{
    const auto captions = captionsOf(header, extraColumns);
    const PageRun& chosenRun = chosen(captions, calculation);
    return {chosenRun, positions(chosenRun, captions)};
}

} // namespace kalmoren
