/*
 * Builds the page class that suits a description, chosen by its role. The two discount roles share
 * DiscountPage and differ only in the bond page and the run function passed with it. The caller
 * receives the new widget, which is parented to parent.
 */
#include "ui/pages/make_page.h"

#include "ui/pages/coupon_page.h"
#include "ui/pages/discount_page.h"
#include "ui/pages/price_for_yield_page.h"
#include "ui/pages/remaining_period_page.h"

namespace kalmoren::ui {

PageFrame* makePage(Services& services, const forms::Page& page, QWidget* parent)
{
    switch (page.role) {
    case PageRole::coupon:
        return new CouponPage(services, page, parent);
    case PageRole::shortDiscount:
        // Short and long discount pages differ here only in the BondPage value and the rule
        // function.
        return new DiscountPage(services, page, {BondPage::shortDiscount, runShortDiscountPage},
                                parent);
    case PageRole::longDiscount:
        return new DiscountPage(services, page, {BondPage::longDiscount, runLongDiscountPage},
                                parent);
    case PageRole::remainingPeriod:
        return new RemainingPeriodPage(services, page, parent);
    case PageRole::priceForYield:
        return new PriceForYieldPage(services, page, parent);
    }
    // Reached only for a role value outside the listed cases; the caller then gets null.
    return nullptr;
}

} // namespace kalmoren::ui
