#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class QTabBar;

namespace kalmoren::ui {

// Takes the focus along when a page comes to the front, by a click on its tab
// or by a key: to the field that last had it on that page, else to the page's
// first field. Typing right after a change of page goes into a field.
class PageFocus final : public QObject {
    Q_OBJECT

public:
    explicit PageFocus(QTabBar& tabs, QObject* parent = nullptr);

    // The next tab's page; `first` is where Tab starts on it.
    void addPage(QWidget* page, QWidget* first);

private:
    void remember(QWidget* before, QWidget* now);
    void enter(int index);

    struct Page {
        QWidget* page;
        QWidget* first;
        QPointer<QWidget> last;
    };
    std::vector<Page> pages_;
};

} // namespace kalmoren::ui
