/*
 * Builds the "一年超割引債" page from its form description, with runLongDiscountPage as the function its
 * "実行" runs.
 */
#include "ui/pages/long_discount_page.h"

#include "forms/pages.h"

namespace kalmoren::ui {

LongDiscountPage::LongDiscountPage(Services& services, QWidget* parent)
    : DiscountPage(services, forms::longDiscountPage(), runLongDiscountPage, parent)
{
}

} // namespace kalmoren::ui
