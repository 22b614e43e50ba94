#pragma once

#include <QComboBox>

namespace kalmoren::ui {

// A drop-down list of a date strip. A screen reader calls it by its strip's
// caption and its unit (its accessible name, "計算開始日 年") and reads the
// chosen entry as its value; Qt's own list interface on Linux speaks the
// chosen entry in place of the name.
class DateList final : public QComboBox {
    Q_OBJECT

public:
    explicit DateList(QWidget* parent);
};

} // namespace kalmoren::ui
