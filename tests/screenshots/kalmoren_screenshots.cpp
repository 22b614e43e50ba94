// Makes the README's pictures from the real window: enters each page's worked
// example through its fields, lists and buttons, checks that the page shows
// the example's results, and saves the window, and then the About box, as PNG
// files into the folder given. Run it on the offscreen platform (see
// scripts/screenshots); it stops with a message when a page shows anything
// else than the example's results.
#include "tests/support/fake_services.h"
#include "tests/support/named_control.h"
#include "tests/support/worked_examples.h"
#include "ui/about/about_box.h"
#include "ui/app/application.h"
#include "ui/window/main_window.h"
#include "ui/window/tab_frame.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using kalmoren::test_support::controlNamed;
using kalmoren::test_support::namedControl;
using kalmoren::test_support::WorkedExample;

void save(QWidget& window, const QDir& folder, const char* file)
{
    // No caret or focus frame in the picture.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    if (!window.grab().save(folder.filePath(file)))
        throw std::runtime_error(std::string("cannot write ") + file);
}

void enter(kalmoren::ui::MainWindow& window, const WorkedExample& example)
{
    const auto named = [&](const std::string& role) { return controlNamed(example.page, role); };
    auto* tabs = namedControl<kalmoren::ui::TabFrame>(window, "SSTab1");
    QTest::mouseClick(
        tabs->tabBar(), Qt::LeftButton, {},
        tabs->tabBar()->tabRect(kalmoren::test_support::tabOf(example.page)).center());
    for (const auto& [role, text] : example.fields) {
        auto* field = namedControl<QLineEdit>(window, named(role));
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    for (const auto& [role, entry] : example.dateParts) {
        auto* list = namedControl<QComboBox>(window, named(role));
        list->setCurrentIndex(list->findText(entry));
    }
    QTest::mouseClick(namedControl<QPushButton>(window, named("run")), Qt::LeftButton);
    for (const auto& [role, expected] : example.results) {
        const QString shown = namedControl<QLabel>(window, named(role))->text();
        if (shown != expected)
            throw std::runtime_error(role + " shows \"" + shown.toStdString() + "\", not \"" +
                                     expected.toStdString() + "\"");
    }
}

// The coupon page's worked example turned round on "価格逆算": the price for a
// yield of 2.335 at a tick of 0.01 is 98.50, with the ladder around it.
void enterPriceForYield(kalmoren::ui::MainWindow& window)
{
    auto* tabs = namedControl<kalmoren::ui::TabFrame>(window, "SSTab1");
    QTest::mouseClick(
        tabs->tabBar(), Qt::LeftButton, {},
        tabs->tabBar()
            ->tabRect(kalmoren::test_support::tabOf(kalmoren::PageRole::priceForYield))
            .center());
    namedControl<QComboBox>(window, "Combo9")->setCurrentIndex(0);
    auto* tick = namedControl<QComboBox>(window, "Combo10");
    tick->setCurrentIndex(tick->findText("0.01"));
    for (const auto& [name, text] : {std::pair{"txtRate3", "2.0"},
                                     {"txtMoneyuri3", "100"},
                                     {"zanzonkikan3", "5"},
                                     {"txtMokuhyo", "2.335"}}) {
        auto* field = namedControl<QLineEdit>(window, name);
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    QTest::mouseClick(namedControl<QPushButton>(window, "Command25"), Qt::LeftButton);
    for (const auto& [name, expected] :
         {std::pair{"kaikakaku", "98.50"}, {"tiyokuri3", "2.030"}, {"rimawari3", "2.335"}}) {
        const QString shown = namedControl<QLabel>(window, name)->text();
        if (shown != expected)
            throw std::runtime_error(std::string(name) + " shows \"" + shown.toStdString() +
                                     "\", not \"" + expected + "\"");
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: kalmoren-screenshots FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    kalmoren::ui::prepareApplication();
    kalmoren::test_support::FakeServices services;
    kalmoren::ui::MainWindow window(services);
    try {
        if (!folder.mkpath("."))
            throw std::runtime_error("cannot make the folder");
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            throw std::runtime_error("the window did not show");
        for (const WorkedExample* example : kalmoren::test_support::picturedExamples()) {
            enter(window, *example);
            save(window, folder, example->picture.c_str());
        }
        enterPriceForYield(window);
        save(window, folder, "price-for-yield.png");
        window.infoCommand()->trigger();
        QWidget* about = window.aboutBox();
        if (about == nullptr || !QTest::qWaitForWindowExposed(about))
            throw std::runtime_error("the About box did not show");
        save(*about, folder, "about.png");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "kalmoren-screenshots: %s\n", failure.what());
        return 1;
    }
    if (services.beeps != 0) {
        std::fputs("kalmoren-screenshots: a page beeped\n", stderr);
        return 1;
    }
    return 0;
}
