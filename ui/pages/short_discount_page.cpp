/*
 * Builds the "一年以内割引債" page from its form description, with runShortDiscountPage as its "実行"
 * function.
 */
#include "ui/pages/short_discount_page.h"

#include "forms/pages.h"

namespace kalmoren::ui {

ShortDiscountPage::ShortDiscountPage(Services& services, QWidget* parent)
    : DiscountPage(services, forms::shortDiscountPage(), runShortDiscountPage, parent)
{
}

} // namespace kalmoren::ui
