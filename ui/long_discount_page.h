#pragma once

#include "ui/page_frame.h"

namespace kalmoren::ui {

class Services;

// The "一年超割引債" page: discount bonds with more than a year left.
class LongDiscountPage final : public PageFrame {
    Q_OBJECT

public:
    explicit LongDiscountPage(Services& services, QWidget* parent = nullptr);
};

} // namespace kalmoren::ui
