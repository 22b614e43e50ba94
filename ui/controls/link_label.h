#pragma once

#include <QLabel>

namespace kalmoren::ui {

// An address shown as a link: underlined, blue, red while the pointer is over
// it, with the pointing hand as its cursor. A click on it is `clicked`; what
// opens the address is the owner's business.
class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& address, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace kalmoren::ui
