#pragma once

#include "ui/pages/bond_yield_page.h"

namespace kalmoren::ui {

class Services;

// The "利付債" page: coupon rate, prices, remaining period and tax rate in;
// current yield ("直利") and yield ("利回り") out.
class CouponPage final : public BondYieldPage {
    Q_OBJECT

public:
    CouponPage(Services& services, const forms::Page& page, QWidget* parent = nullptr);

private:
    void run(); // "実行"
};

} // namespace kalmoren::ui
