#pragma once

#include <QComboBox>

namespace kalmoren::ui {

// A drop-down list of a date strip, or of a page's choices (the bond, the
// tick), which behaves alike. A screen reader calls it by its strip's
// caption and its unit (its accessible name, "計算開始日 年") and reads the
// chosen entry as its value; Qt's own list interface on Linux speaks the
// chosen entry in place of the name. The date changes only on purpose: the
// mouse wheel turns the list only while it has the keyboard focus, so that
// scrolling over the page never changes the next run's result.
class DateList final : public QComboBox {
    Q_OBJECT

public:
    explicit DateList(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace kalmoren::ui
