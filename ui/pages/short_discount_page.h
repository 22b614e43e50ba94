#pragma once

#include "ui/pages/discount_page.h"

namespace kalmoren::ui {

class Services;

// The "一年以内割引債" page: discount bonds with at most a year (365 days)
// left; the after-tax price and the simple yield.
class ShortDiscountPage final : public DiscountPage {
    Q_OBJECT

public:
    explicit ShortDiscountPage(Services& services, QWidget* parent = nullptr);
};

} // namespace kalmoren::ui
