#pragma once

#include "tests/support/fake_services.h"
#include "tests/support/named_control.h"
#include "ui/about/about_box.h"
#include "ui/window/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kalmoren::ui_test {

using test_support::FakeServices;

// The main window on the fake desktop, shown and active, its controls found by
// their names. A watchdog fails the test and closes any modal window other
// than the About box that opens, so that such a window cannot hang the run.
class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    template <class T = QWidget> T* find(const char* name) const
    {
        return test_support::namedControl<T>(window, name);
    }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    QLabel* label(const char* name) const { return find<QLabel>(name); }

    // The About box on the screen, or none.
    static ui::AboutBox* aboutBox();

    // A left click on the tab, as the user brings its page to the front.
    void clickTab(int tab);
    // Shows the page that holds the named control, as a click on its tab would.
    void showPageOf(const char* name);
    // A left click on the named button, on its page.
    void click(const char* name);
    // Types the text into the named field, key by key, replacing what it holds.
    void type(const char* name, const QString& text);
    // Types each text into its field, in order.
    void fill(const std::vector<std::pair<std::string, QString>>& texts);
    // Types the coupon page's worked example into its fields: coupon 2.0,
    // purchase 98.5, sale 100, 5 years, no tax (current yield 2.030, yield 2.335).
    void enterCouponExample();

    FakeServices services;
    ui::MainWindow window{services};

private:
    QTimer watchdog_;
};

} // namespace kalmoren::ui_test
