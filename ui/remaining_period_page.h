#pragma once

#include "ui/page_frame.h"

namespace kalmoren::ui {

class Services;

// The "残存期間" page: the remaining period between two era dates.
class RemainingPeriodPage final : public PageFrame {
    Q_OBJECT

public:
    explicit RemainingPeriodPage(Services& services, QWidget* parent = nullptr);
};

} // namespace kalmoren::ui
