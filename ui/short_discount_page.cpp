#include "ui/short_discount_page.h"

namespace kalmoren::ui {

namespace {

const PageLook look{
    .containerName = "Picture5",
    .purpose = "一年以内割引債の利回りを求める事が出来ます。",
    .exitName = "Command11",
    .clearName = "Command13",
    .runName = "Command12",
};

} // namespace

ShortDiscountPage::ShortDiscountPage(Services& services, QWidget* parent)
    : PageFrame(services, look, parent) {}

} // namespace kalmoren::ui
