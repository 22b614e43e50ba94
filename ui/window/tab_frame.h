#pragma once

#include <QTabBar>
#include <QWidget>

#include <vector>

namespace kalmoren::ui {

// The tab control: one row of tabs over a raised body that holds one page
// container per tab, each at its fixed place. Only the chosen tab's page is
// shown; the others keep their texts while hidden.
class TabFrame final : public QWidget {
    Q_OBJECT

public:
    explicit TabFrame(QWidget* parent = nullptr);

    // Adds a tab with the caption and puts the page in its place on the body.
    void addPage(const QString& caption, QWidget* page);

    QTabBar* tabBar() const { return bar_; }
    int currentIndex() const { return bar_->currentIndex(); }
    void setCurrentIndex(int index) { bar_->setCurrentIndex(index); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showPage(int index);

    QTabBar* bar_;
    std::vector<QWidget*> pages_;
};

} // namespace kalmoren::ui
