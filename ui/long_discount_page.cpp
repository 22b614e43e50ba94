#include "ui/long_discount_page.h"

namespace kalmoren::ui {

namespace {

const PageLook look{
    .containerName = "Picture7",
    .purpose = "一年超割引債の利回りを求める事が出来ます。",
    .exitName = "Command14",
    .clearName = "Command16",
    .runName = "Command15",
};

} // namespace

LongDiscountPage::LongDiscountPage(Services& services, QWidget* parent)
    : PageFrame(services, look, parent) {}

} // namespace kalmoren::ui
