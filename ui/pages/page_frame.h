#pragma once

#include "forms/form.h"
#include "ui/controls/built_controls.h"

#include <QFrame>
#include <QString>

class QPushButton;

namespace kalmoren::ui {

class Services;

// A page container of the tab control, built from its description: the navy
// background naming the page's purpose, and on it every control of the page,
// the "終了", "消去" and "実行" column among them. "終了" ends the program and
// "消去" empties what the description says; a page class connects "実行" and
// adds what else its rules do.
class PageFrame : public QFrame {
    Q_OBJECT

public:
    PageFrame(Services& services, const forms::Page& page, QWidget* parent = nullptr);

    // The caption of the page's tab.
    QString tabCaption() const { return tabCaption_; }
    // What the page is for; its fields and results are those of this role's table.
    PageRole role() const { return role_; }
    // "実行": F9 clicks it on the page in front.
    QPushButton* runButton() const;
    // Where Tab starts on the page, and the focus when the page first comes
    // to the front.
    QWidget* firstField() const { return firstField_; }

protected:
    const BuiltControls& controls() const { return controls_; }
    Services& services() const { return services_; }
    // Called by "消去" after it has emptied the page's controls.
    virtual void cleared() {}

    void resizeEvent(QResizeEvent* event) override;

private:
    void clearAll();
    void exitProgram();

    Services& services_;
    QWidget* canvas_;
    BuiltControls controls_;
    QString tabCaption_;
    PageRole role_;
    std::vector<std::string> emptiedByClear_;
    QWidget* firstField_ = nullptr;
};

} // namespace kalmoren::ui
