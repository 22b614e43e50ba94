#pragma once

#include "forms/form.h"
#include "ui/controls/twips.h"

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
    // The row of tabs is `rowHeight` twips high; every page stands at
    // `pagePlace` on the body.
    TabFrame(int rowHeight, const forms::Place& pagePlace, QWidget* parent = nullptr);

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

    int rowHeight_;
    TwipsRect pagePlace_;
    QTabBar* bar_;
    std::vector<QWidget*> pages_;
};

} // namespace kalmoren::ui
