/*
 * Runs the "価格逆算" page. The constructor wires "実行" to run, "取込" to importPressed, and a change of
 * bond to emptyResults. The window answers importPressed with takeFieldsOf. run gathers the chosen
 * bond, five fields and the tick text, then computes through runPriceForYieldPage. It shows four
 * results and fills the ladder from priceLadder using the same entries.
 */
#include "ui/pages/price_for_yield_page.h"

#include "page_rules/price_for_yield_page.h"
#include "ui/app/services.h"
#include "ui/controls/numeric_field.h"
#include "ui/controls/price_ladder.h"
#include "ui/controls/result_label.h"
#include "ui/pages/bond_yield_page.h"

#include <QComboBox>
#include <QPushButton>

namespace kalmoren::ui {

PriceForYieldPage::PriceForYieldPage(Services& services, const forms::Page& page, QWidget* parent)
    : PageFrame(services, page, parent)
{
    connect(runButton(), &QPushButton::clicked, this, &PriceForYieldPage::run);
    connect(controls().withRole<QPushButton>("importBond"), &QPushButton::clicked, this,
            &PriceForYieldPage::importPressed);
    // Any change of bond empties the results and the ladder, even before a run.
    connect(controls().withRole<QComboBox>("bond"), &QComboBox::currentIndexChanged, this,
            &PriceForYieldPage::emptyResults);
}

// The list index is cast straight to BondPage, so entry i must be the bond page whose enum value
// is i.
BondPage PriceForYieldPage::chosenBond() const
{
    // The list offers the bond pages in the order of their tabs.
    return static_cast<BondPage>(controls().withRole<QComboBox>("bond")->currentIndex());
}

bool PriceForYieldPage::takeFieldsOf(const BondYieldPage& bondPage)
{
    // Texts are gathered first and written only afterwards, so an all-empty bond page leaves this
    // page unchanged.
    std::vector<std::pair<std::string_view, QString>> taken;
    bool anyTyped = false;
    for (const InputField& input : pageFields(bondPage.role()).inputs) {
        // The purchase price is what this page computes, so it is never copied.
        if (input.role == InputRole::purchasePrice)
            continue;
        // Each input name of the bond page's table is used as a role on both pages, so this page
        // needs a field for each such name.
        taken.emplace_back(input.name, bondPage.typedText(input.name));
        anyTyped = anyTyped || !taken.back().second.isEmpty();
    }
    // Once any field is typed, every one is copied, and the empty ones overwrite this page's
    // fields. For example, a coupon page with only a tax rate typed still empties the other fields
    // here.
    if (!anyTyped)
        return false;
    for (const auto& [role, text] : taken)
        controls().withRole<NumericField>(role)->putText(text);
    return true;
}

void PriceForYieldPage::run()
{
    const PriceForYieldEntries entries{
        .bond = chosenBond(),
        .couponRate = fieldText("couponRate"),
        .salePrice = fieldText("salePrice"),
        .period = fieldText("period"),
        .taxRate = fieldText("taxRate"),
        .targetYield = fieldText("targetYield"),
        .tick = controls().withRole<QComboBox>("tick")->currentText().toStdString(),
    };
    // A rejected run beeps and leaves both the results and the ladder as they were.
    const auto results = runPriceForYieldPage(entries).okResults();
    if (!results) {
        services().beep();
        return;
    }
    showResult("purchasePrice", results->purchasePrice);
    showResult("currentYield", results->currentYield);
    showResult("afterTaxPrice", results->afterTaxPrice);
    showResult("yield", results->yield);
    std::vector<LadderRow> rows;
    // priceLadder gets the same entries and the purchase price just computed; isAnswer is carried
    // through to mark that rung in the ladder.
    for (const LadderRung& rung : priceLadder(entries, results->purchasePrice))
        rows.push_back({QString::fromStdString(rung.price), QString::fromStdString(rung.yield),
                        rung.isAnswer});
    controls().withRole<PriceLadder>("ladder")->setRows(rows);
}

void PriceForYieldPage::emptyResults() const
{
    // Empties each result that the priceForYield table lists, then the ladder.
    for (const ResultField& result : pageFields(PageRole::priceForYield).results)
        showResult(result.name, {});
    controls().withRole<PriceLadder>("ladder")->clear();
}

std::string PriceForYieldPage::fieldText(std::string_view role) const
{
    return controls().withRole<NumericField>(role)->calculationText();
}

void PriceForYieldPage::showResult(std::string_view role, const std::string& text) const
{
    controls().withRole<ResultLabel>(role)->setResult(QString::fromStdString(text));
}

} // namespace kalmoren::ui
