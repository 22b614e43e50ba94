// Twenty thousand seeded random user events on the whole window, results
// copied and pasted among them, with the window's invariants checked after
// every one: the program runs, every entry field holds only what a user or an
// import can put there, every list shows one of its entries, every result is
// empty or a well-formed number, and the main window takes input exactly while
// the About box is closed.
#include "window_fixture.h"

#include "numeric/display_pattern.h"
#include "tests/support/display_shape.h"
#include "tests/support/named_control.h"
#include "ui/controls/numeric_field.h"
#include "ui/window/tab_frame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QTest>

#include <random>

namespace kalmoren::ui_test {
namespace {

using test_support::namedControl;

struct FieldRule {
    const char* name;
    int limit;
    bool importTarget; // may also hold an imported period or day count
};

// The length limits of the eighteen entry fields, as the screens define them.
// "価格逆算"'s "取込" copies a bond page's fields, which fit its own.
constexpr FieldRule fieldRules[] = {
    {"txtRate", 7, false},      {"txtMoneykai", 7, false},  {"txtMoneyuri", 6, false},
    {"zanzonkikan", 10, true},  {"zeikinRate", 7, false},   {"txtMoneykai1", 7, false},
    {"txtMoneyuri1", 7, false}, {"zanzonkikan1", 10, true}, {"zeikinRate1", 7, false},
    {"txtMoneykai2", 7, false}, {"txtMoneyuri2", 6, false}, {"zanzonkikan2", 10, true},
    {"zeikinRate2", 7, false},  {"txtRate3", 7, false},     {"txtMoneyuri3", 7, false},
    {"zanzonkikan3", 10, true}, {"zeikinRate3", 7, false},  {"txtMokuhyo", 7, false},
};

struct ResultRule {
    const char* name;
    std::string_view pattern;
};

constexpr ResultRule resultRules[] = {
    {"tiyokuri", pattern::yield},         {"rimawari", pattern::yield},
    {"zeibikigo1", pattern::price},       {"rimawari1", pattern::yield},
    {"zeibikigo2", pattern::price},       {"rimawari2", pattern::yield},
    {"nensuu", pattern::count},           {"nisuu", pattern::count},
    {"nokorinisuu", pattern::count},      {"zanzon", pattern::fraction},
    {"zanzonkikanText", pattern::period}, {"tiyokuri3", pattern::yield},
    {"zeibikigo3", pattern::price},       {"rimawari3", pattern::yield},
};

// What a user might type: digits and points mostly, and everything else too.
const QString numberCharacters = QStringLiteral("0123456789012345678901234567890.");
const QString otherCharacters = QStringLiteral("abcXYZ-+,e /&");
const QString pasteCharacters = QStringLiteral("0123456789.,-+eE x１２．");

bool onlyFieldCharacters(const QString& text, bool commasToo)
{
    return std::all_of(text.begin(), text.end(), [&](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'.' || (commasToo && c == u',');
    });
}

// Each run starts from a fresh window with a seed of its own, so that the
// events come in runs short enough for a loaded machine, each in a process of
// its own, and together still reach as far as one long run did.
class MonkeyTest : public WindowTest, public ::testing::WithParamInterface<unsigned> {
protected:
    std::mt19937 random{GetParam()};

    std::size_t pick(std::size_t count)
    {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    }
    template <class T> T* pickOf(const QList<T*>& list)
    {
        return list[qsizetype(pick(list.size()))];
    }
    QString randomText(const QString& alphabet, std::size_t maxLength)
    {
        QString text;
        for (std::size_t n = pick(maxLength + 1); n > 0; --n)
            text += alphabet[qsizetype(pick(alphabet.size()))];
        return text;
    }

    template <class T> QList<T*> visibleOnes() const
    {
        QList<T*> shown;
        for (T* widget : window.findChildren<T*>())
            if (widget->isVisible() && widget->isEnabled())
                shown.append(widget);
        return shown;
    }

    void actOnField()
    {
        const auto fields = visibleOnes<ui::NumericField>();
        if (fields.isEmpty())
            return;
        ui::NumericField* target = pickOf(fields);
        target->setFocus();
        switch (pick(10)) {
        case 0:
        case 1:
        case 7:
        case 8: {
            // A burst of keys, as a user types a number, now and then a stray
            // one; short numbers often, so that periods pass their checks.
            const QString keys =
                randomText(pick(5) ? numberCharacters : otherCharacters, pick(2) ? 2 : 6);
            for (const QChar key : keys)
                QTest::keyClick(target, key.toLatin1());
            break;
        }
        case 2:
            if (pick(3) == 0)
                QTest::keyClick(target, pick(2) ? Qt::Key_Backspace : Qt::Key_Delete);
            break;
        case 3: {
            // Now and then what the clipboard holds: a copied result, maybe.
            if (pick(3) != 0)
                QApplication::clipboard()->setText(randomText(pasteCharacters, 12));
            QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        }
        case 4: {
            static const Qt::Key keys[] = {Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_A, Qt::Key_Z};
            QTest::keyClick(target, keys[pick(std::size(keys))], Qt::ControlModifier);
            break;
        }
        case 5: {
            QInputMethodEvent commit;
            commit.setCommitString(randomText(QStringLiteral("０１２３４５６７８９．ａ"), 4));
            QApplication::sendEvent(target, &commit);
            break;
        }
        default:
            QTest::keyClick(target, pick(2) ? Qt::Key_Left : Qt::Key_Home);
        }
    }

    void actOnList()
    {
        const auto lists = visibleOnes<QComboBox>();
        if (lists.isEmpty())
            return;
        static const Qt::Key keys[] = {Qt::Key_Down,     Qt::Key_Up, Qt::Key_Home, Qt::Key_End,
                                       Qt::Key_PageDown, Qt::Key_1,  Qt::Key_2};
        QTest::keyClick(pickOf(lists), keys[pick(std::size(keys))]);
    }

    // Mostly the page's "実行", so that runs succeed often enough to matter;
    // every other button too, clears and imports among them.
    void clickAButton()
    {
        const auto buttons = visibleOnes<QPushButton>();
        if (buttons.isEmpty())
            return;
        static const QStringList runButtons = {"Command10", "Command12", "Command15", "Command1",
                                               "Command25"};
        QPushButton* target = pickOf(buttons);
        if (pick(2) == 0) {
            for (QPushButton* button : buttons)
                if (runButtons.contains(button->objectName()))
                    target = button;
        }
        QTest::mouseClick(target, Qt::LeftButton);
    }

    // Clicks a shown result, selects some or all of it with the keyboard and
    // copies it, as a trader does, so that later pastes meet result texts
    // too. (A mouse drag that starts on a selection would drag the text out,
    // which a real X server holds until a real button comes up.)
    void copyAResult()
    {
        QList<QLabel*> shown;
        for (const ResultRule& rule : resultRules)
            if (QLabel* result = label(rule.name); result->isVisible())
                shown.append(result);
        if (shown.isEmpty())
            return;
        QLabel* target = pickOf(shown);
        const QRect inside = target->contentsRect();
        QTest::mouseClick(
            target, Qt::LeftButton, {},
            {inside.left() + int(pick(std::size_t(inside.width()))), inside.center().y()});
        static const std::pair<Qt::Key, Qt::KeyboardModifier> selections[] = {
            {Qt::Key_A, Qt::ControlModifier},
            {Qt::Key_Home, Qt::ShiftModifier},
            {Qt::Key_End, Qt::ShiftModifier},
            {Qt::Key_Left, Qt::ShiftModifier},
        };
        const auto [key, modifier] = selections[pick(std::size(selections))];
        QTest::keyClick(target, key, modifier);
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    }

    void switchTab()
    {
        const int tabs = find<ui::TabFrame>("SSTab1")->tabBar()->count();
        clickTab(int(pick(std::size_t(tabs))));
    }

    void actInAboutBox(QWidget* box)
    {
        switch (pick(4)) {
        case 0:
            QTest::mouseClick(namedControl<QPushButton>(*box, "Command1"), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case 2:
            box->close();
            break;
        default:
            QTest::keyClick(box, Qt::Key_Return);
        }
    }

    void step()
    {
        if (QWidget* box = aboutBox()) {
            // The main window must ignore what reaches it meanwhile.
            pick(2) ? actInAboutBox(box) : actOnField();
            return;
        }
        const std::size_t choice = pick(100);
        if (choice < 45)
            actOnField();
        else if (choice < 62)
            actOnList();
        else if (choice < 65)
            copyAResult();
        else if (choice < 90)
            clickAButton();
        else if (choice < 98)
            switchTab();
        else {
            window.infoCommand()->trigger();
            aboutBoxOpenings += aboutBox() != nullptr;
        }
    }

    int successfulRuns = 0;
    int aboutBoxOpenings = 0;
    QStringList lastResults;

    void checkInvariants(int stepNumber)
    {
        SCOPED_TRACE("after step " + std::to_string(stepNumber));
        for (const FieldRule& rule : fieldRules) {
            const QString text = field(rule.name)->text();
            SCOPED_TRACE(rule.name);
            if (rule.importTarget) {
                ASSERT_TRUE(onlyFieldCharacters(text, true)) << text.toStdString();
            } else {
                ASSERT_TRUE(onlyFieldCharacters(text, false)) << text.toStdString();
                ASSERT_LE(text.size(), rule.limit) << text.toStdString();
            }
        }
        QStringList results;
        for (const ResultRule& rule : resultRules) {
            const std::string text = label(rule.name)->text().toStdString();
            results.append(QString::fromStdString(text));
            ASSERT_TRUE(text.empty() || test_support::hasPatternShape(text, rule.pattern))
                << rule.name << " shows " << text;
        }
        for (qsizetype i = 0; i < results.size(); ++i)
            if (i < lastResults.size() && !results[i].isEmpty() && results[i] != lastResults[i])
                ++successfulRuns;
        lastResults = results;
        for (const QComboBox* list : window.findChildren<QComboBox*>()) {
            ASSERT_GE(list->currentIndex(), 0) << list->objectName().toStdString();
            ASSERT_EQ(list->currentText(), list->itemText(list->currentIndex()));
        }
        // The About box holds the window while it is open, and only then.
        ASSERT_EQ(QApplication::activeModalWidget(), aboutBox());
    }
};

TEST_P(MonkeyTest, RandomEventsKeepEveryInvariant)
{
    // Each of the five pages as long as each of four had in 5000 steps, and
    // as many runs asked of the whole.
    constexpr int steps = 6250;
    constexpr int runsReached = 5000 / 300;
    for (int n = 1; n <= steps; ++n) {
        step();
        checkInvariants(n);
        if (HasFatalFailure())
            return;
    }
    // The run reached the places worth reaching: results shown, beeps heard,
    // the About box opened, the program ended (on the fake desktop, where
    // ending changes nothing).
    EXPECT_GT(services.beeps, 0);
    EXPECT_GT(services.quits, 0);
    EXPECT_GT(successfulRuns, runsReached);
    EXPECT_GT(aboutBoxOpenings, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(20261212u, 1u, 2u, 3u));

} // namespace
} // namespace kalmoren::ui_test
