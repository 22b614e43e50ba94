// Every named control of the main window shows the tooltip its description
// gives it, and the bond pages say the same things in the same words.
#include "window_fixture.h"

#include "forms/form.h"

#include <stdexcept>
#include <string>
#include <vector>

using kalmoren::PageRole;
using kalmoren::ui_test::WindowTest;

namespace {

using TooltipTest = WindowTest;

void expectDescribedTooltips(const QWidget& window,
                             const std::vector<kalmoren::forms::Control>& controls)
{
    for (const kalmoren::forms::Control& control : controls) {
        if (!control.name.empty()) {
            const auto* widget = window.findChild<QWidget*>(QString::fromStdString(control.name));
            ASSERT_NE(widget, nullptr) << control.name;
            EXPECT_EQ(widget->toolTip().toStdString(), control.tooltip) << control.name;
        }
        expectDescribedTooltips(window, control.children);
    }
}

TEST_F(TooltipTest, EveryNamedControlShowsItsDescribedTooltip)
{
    for (const kalmoren::forms::Page& page : kalmoren::forms::mainForm().pages) {
        SCOPED_TRACE(page.tab);
        expectDescribedTooltips(window, page.controls);
    }
}

const kalmoren::forms::Control& withRole(PageRole page, std::string_view role)
{
    const auto* control = findRole(kalmoren::forms::pageWith(page).controls, role);
    if (control == nullptr)
        throw std::invalid_argument(std::string(role));
    return *control;
}

// A trader reads the same help for the same field on every bond page; only
// the periods differ, the day count adding that a year has 365 days.
TEST_F(TooltipTest, TheBondPagesShareTheirFieldsWords)
{
    const PageRole bondPages[] = {PageRole::coupon, PageRole::shortDiscount,
                                  PageRole::longDiscount};
    for (const char* role : {"purchasePrice", "salePrice", "taxRate", "exit", "clear", "run"}) {
        SCOPED_TRACE(role);
        const std::string& tip = withRole(PageRole::coupon, role).tooltip;
        EXPECT_FALSE(tip.empty());
        for (const PageRole page : bondPages)
            EXPECT_EQ(withRole(page, role).tooltip, tip) << roleName(page);
    }
    const std::string& years = withRole(PageRole::longDiscount, "period").tooltip;
    EXPECT_EQ(withRole(PageRole::coupon, "period").tooltip, years);
    EXPECT_EQ(withRole(PageRole::shortDiscount, "period").tooltip,
              years + "一年は、閏年の場合でも365日とする。");
}

} // namespace
