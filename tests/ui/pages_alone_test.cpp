// Each page is built and driven on its own, with no window and no other page:
// what passes between pages goes through its signals and setPeriod only.
#include "tests/support/fake_services.h"
#include "tests/support/named_control.h"
#include "ui/pages/bond_yield_page.h"
#include "ui/pages/make_page.h"
#include "ui/pages/remaining_period_page.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace kalmoren;
using namespace kalmoren::ui;
using test_support::namedControl;

namespace {

// Runs one set of checks on each of the three bond pages. Each page is built from its page form by
// makePage, and the unique_ptr owns it because no window takes it.
TEST(PagesAlone, ABondPageSaysItsImportWasPressedAndTakesAPeriod)
{
    test_support::FakeServices services;
    const struct {
        PageRole page;
        const char* import;
        const char* period;
        const char* clearPeriod;
    } cases[] = {
        {PageRole::coupon, "Command17", "zanzonkikan", "Command18"},
        {PageRole::shortDiscount, "Command19", "zanzonkikan1", "Command20"},
        {PageRole::longDiscount, "Command21", "zanzonkikan2", "Command22"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(roleName(c.page));
        // qobject_cast gives null when makePage builds some other page type, and the ASSERT below
        // then stops this case.
        const std::unique_ptr<BondYieldPage> page(
            qobject_cast<BondYieldPage*>(makePage(services, forms::pageWith(c.page))));
        ASSERT_NE(page, nullptr);
        // The spy counts importPressed emissions, which are the only sign the page gives that its
        // import button was clicked.
        QSignalSpy imports(page.get(), &BondYieldPage::importPressed);
        namedControl<QPushButton>(*page, c.import)->click();
        EXPECT_EQ(imports.count(), 1);
        EXPECT_EQ(namedControl<QLineEdit>(*page, c.period)->text(), "")
            << "the page imports nothing itself";

        // setPeriod is how a period reaches the page from outside, and the field then shows the
        // text exactly as given.
        page->setPeriod("4.9972602");
        EXPECT_EQ(namedControl<QLineEdit>(*page, c.period)->text(), "4.9972602");
        // The clear button empties the field that setPeriod filled.
        namedControl<QPushButton>(*page, c.clearPeriod)->click();
        EXPECT_EQ(namedControl<QLineEdit>(*page, c.period)->text(), "");
        // No step in this loop may beep, whichever page is being driven.
        EXPECT_EQ(services.beeps, 0);
    }
}

TEST(PagesAlone, TheRemainingPeriodPageOffersItsResultsAndSaysWhenTheyAreEmptied)
{
    test_support::FakeServices services;
    // Built on its own like the bond pages, with the fake services supplying the date that the 本日
    // buttons use.
    RemainingPeriodPage page(services, forms::pageWith(PageRole::remainingPeriod));
    QSignalSpy emptied(&page, &RemainingPeriodPage::resultsEmptied);

    namedControl<QPushButton>(page, "Command4")->click(); // 本日 as the start: 令和 6 5 17
    namedControl<QPushButton>(page, "Command6")->click(); // and as the end
    namedControl<QPushButton>(page, "Command1")->click(); // equal dates: a run, results of 0
    // Only the run has emitted resultsEmptied so far, because the 本日 clicks leave the results
    // alone.
    EXPECT_EQ(emptied.count(), 1) << "a run empties the results first";
    const PeriodResults shown = page.shownResults();
    EXPECT_EQ(shown.days, "0");
    EXPECT_EQ(shown.remainingYears, "0.0");

    namedControl<QPushButton>(page, "Command2")->click(); // 消去
    EXPECT_EQ(emptied.count(), 2);
    // After 消去 the signal fires again and every shown result equals a default-built PeriodResults.
    EXPECT_EQ(page.shownResults(), PeriodResults{});
}

} // namespace
