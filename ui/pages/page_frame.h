#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

#include <optional>

class QPushButton;

namespace kalmoren::ui {

class Services;

// The names of a page's container and of its button column.
struct PageNames {
    const char* container; // e.g. "Picture4"
    const char* exit;      // "終了"
    const char* clear;     // "消去"
    const char* run;       // "実行"
};

// What sets one page's common elements apart from another's.
struct PageLook {
    PageNames names;
    QString purpose; // tooltip of the navy background
    bool hasTitleImage = true;
    std::optional<QColor> clearFace = std::nullopt; // standard face when empty
};

// A page container of the tab control with what every page has: the navy
// background, the "終了", "消去" and "実行" column in its red outline, and the
// title image. "終了" ends the program; a page class adds its controls on the
// canvas and connects "消去" and "実行".
class PageFrame : public QFrame {
    Q_OBJECT

public:
    PageFrame(Services& services, const PageLook& look, QWidget* parent = nullptr);

    // "実行": F9 clicks it on the page in front.
    QPushButton* runButton() const { return run_; }
    // Where Tab starts on the page, and the focus when the page first comes
    // to the front.
    virtual QWidget* firstField() const = 0;

protected:
    // The navy background, on which the page's controls go, placed in page twips.
    QWidget* canvas() const { return canvas_; }
    QPushButton* clearButton() const { return clear_; }
    Services& services() const { return services_; }

    void resizeEvent(QResizeEvent* event) override;

private:
    void exitProgram();

    Services& services_;
    QWidget* canvas_;
    QPushButton* exit_;
    QPushButton* clear_;
    QPushButton* run_;
};

} // namespace kalmoren::ui
