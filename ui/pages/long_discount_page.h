#pragma once

#include "ui/pages/discount_page.h"

namespace kalmoren::ui {

class Services;

// The "一年超割引債" page: discount bonds with more than one and at most five
// years left; the after-tax price and the compound yield.
class LongDiscountPage final : public DiscountPage {
    Q_OBJECT

public:
    explicit LongDiscountPage(Services& services, QWidget* parent = nullptr);
};

} // namespace kalmoren::ui
