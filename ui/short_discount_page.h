#pragma once

#include "ui/page_frame.h"

namespace kalmoren::ui {

class Services;

// The "一年以内割引債" page: discount bonds with at most a year left.
class ShortDiscountPage final : public PageFrame {
    Q_OBJECT

public:
    explicit ShortDiscountPage(Services& services, QWidget* parent = nullptr);
};

} // namespace kalmoren::ui
