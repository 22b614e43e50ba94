/*
 * Gives the bond pages their shared link to the remaining-period page and their access to fields
 * and results by role. The constructor turns a click on the "importPeriod" button into
 * importPressed. The holder of both pages answers that signal by calling setPeriod. Subclasses
 * read their inputs through fieldText and write through showResult.
 */
#include "ui/pages/bond_yield_page.h"

#include "ui/controls/numeric_field.h"
#include "ui/controls/result_label.h"

#include <QPushButton>

namespace kalmoren::ui {

BondYieldPage::BondYieldPage(Services& services, const forms::Page& page, BondPage bondPage,
                             QWidget* parent)
    : PageFrame(services, page, parent), bondPage_(bondPage)
{
    connect(controls().withRole<QPushButton>("importPeriod"), &QPushButton::clicked, this,
            &BondYieldPage::importPressed);
}

void BondYieldPage::setPeriod(const QString& text)
{
    controls().withRole<NumericField>("period")->putText(text);
}

QString BondYieldPage::typedText(std::string_view role) const
{
    // Returns the field's text() as typed, for copying to another page; runs read calculationText
    // through fieldText instead.
    return controls().withRole<NumericField>(role)->text();
}

std::string BondYieldPage::fieldText(std::string_view role) const
{
    // This is the form a run passes to the page rules, not necessarily the text as shown.
    return controls().withRole<NumericField>(role)->calculationText();
}

void BondYieldPage::showResult(std::string_view role, const std::string& text) const
{
    // An empty string empties the label, which is how callers clear a result.
    controls().withRole<ResultLabel>(role)->setResult(QString::fromStdString(text));
}

} // namespace kalmoren::ui
