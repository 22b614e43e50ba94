#include "ui/remaining_period_page.h"

#include "ui/page_style.h"

namespace kalmoren::ui {

namespace {

const PageLook look{
    .containerName = "Picture1",
    .purpose = "利回り計算の為の残存期間を、求める事が出来ます。",
    .exitName = "Command8",
    .clearName = "Command2",
    .runName = "Command1",
    .hasTitleImage = false,
    .clearFace = colours::greyFace,
};

} // namespace

RemainingPeriodPage::RemainingPeriodPage(Services& services, QWidget* parent)
    : PageFrame(services, look, parent) {}

} // namespace kalmoren::ui
