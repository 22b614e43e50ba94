// The window as a screen reader walks it: every entry field, result and list
// is called by the caption and unit the page shows beside it, and described by
// its tooltip.
#include "window_fixture.h"

#include "release/release_info.h"
#include "tests/support/named_control.h"
#include "ui/controls/numeric_field.h"
#include "ui/controls/svg_picture.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>

#include <map>

using kalmoren::test_support::namedControl;
using kalmoren::ui_test::WindowTest;

namespace {

// What the accessibility interface reports for one control: its name, its description and its
// current value.
struct Spoken {
    QString name;
    QString description;
    QString value;
};

// Result labels are the only labels on the pages that have object names.
bool isControlToName(const QObject* object)
{
    // Entry fields and lists count whatever their object name; labels count only when named.
    if (qobject_cast<const kalmoren::ui::NumericField*>(object) != nullptr ||
        qobject_cast<const QComboBox*>(object) != nullptr)
        return true;
    const auto* label = qobject_cast<const QLabel*>(object);
    return label != nullptr && !label->objectName().isEmpty();
}

// What a screen reader finds shown, from the window down, by control name.
void walk(QAccessibleInterface* node, std::map<QString, Spoken>& found)
{
    // Hidden subtrees are skipped, so only the shown tab's controls, plus anything outside the
    // tabs, are collected.
    if (node->state().invisible)
        return;
    // Keyed by object name, so a control met twice is stored only once.
    if (isControlToName(node->object()))
        found[node->object()->objectName()] = {node->text(QAccessible::Name),
                                               node->text(QAccessible::Description),
                                               node->text(QAccessible::Value)};
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            walk(child, found);
}

class AccessibilityTest : public WindowTest {
protected:
    std::map<QString, Spoken> shownOnTab(int tab)
    {
        // Switching tabs first leaves the other pages' controls invisible to walk.
        clickTab(tab);
        std::map<QString, Spoken> found;
        walk(QAccessible::queryAccessibleInterface(&window), found);
        return found;
    }
};

TEST_F(AccessibilityTest, EveryFieldResultAndListHasANameAndADescription)
{
    // Results shown, so that a label's text cannot pass for its name.
    enterCouponExample();
    click("Command10");
    ASSERT_EQ(label("rimawari")->text(), "2.335");

    // How many named controls walk should find on each of the five tabs, 43 in all.
    const int controlsOnTab[] = {7, 6, 6, 13, 11};
    std::map<QString, Spoken> all;
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(testing::Message() << "tab " << tab);
        const auto shown = shownOnTab(tab);
        EXPECT_EQ(shown.size(), std::size_t(controlsOnTab[tab]));
        for (const auto& [name, spoken] : shown) {
            SCOPED_TRACE(name.toStdString());
            const QWidget* control = find(name.toUtf8().constData());
            EXPECT_FALSE(spoken.name.isEmpty());
            EXPECT_NE(spoken.name, spoken.value) << "named by its text, not by its row";
            EXPECT_EQ(spoken.description, control->toolTip());
            EXPECT_FALSE(spoken.description.isEmpty());
        }
        // insert keeps the first entry for a name, so a control seen from two tabs counts once.
        all.insert(shown.begin(), shown.end());
    }
    // Nothing the pages hold is out of a screen reader's reach.
    std::size_t controls = 0;
    // isControlToName gives a bool, which adds as 0 or 1.
    for (const QObject* object : window.findChildren<QWidget*>())
        controls += isControlToName(object);
    EXPECT_EQ(all.size(), controls);
    // 13 + 11 + 8 + 11 = 43 controls in the window, matching the per-tab counts 7 + 6 + 6 + 13 +
    // 11 = 43.
    EXPECT_EQ(controls, 13u + 11u + 8u + 11u);

    const std::pair<const char*, const char*> names[] = {
        {"txtRate", "クーポン ％"},      {"rimawari", "利回り ％"},
        {"txtMoneykai1", "購入価格 円"}, {"zeibikigo1", "税引後 円"},
        {"zanzonkikan1", "日数 日"},     {"zanzonkikan2", "残存期間 年"},
        {"nokorinisuu", "残り日数 日"},  {"zanzon", "年に変換 年"},
        {"Combo1", "計算開始日 元号"},   {"Combo2", "計算開始日 年"},
        {"Combo8", "満期償還日 日"},     {"Combo9", "債券"},
        {"Combo10", "刻み 円"},          {"kaikakaku", "購入価格 円"},
    };
    for (const auto& [control, name] : names)
        EXPECT_EQ(all[control].name, name) << control;
    EXPECT_EQ(all["txtRate"].description, "クーポンを入力して下さい。");
    EXPECT_EQ(all["rimawari"].value, "2.335") << "a result reads out as its text";
    EXPECT_EQ(all["Combo1"].value, "----") << "a list reads out as its chosen entry";
}

TEST_F(AccessibilityTest, AResultIsReadCharacterByCharacter)
{
    fill({{"txtMoneykai1", "9850"},
          {"zeikinRate1", "18"},
          {"txtMoneyuri1", "10000"},
          {"zanzonkikan1", "180"}});
    click("Command12");
    // A result label offers a text interface, which lets a reader step through its characters.
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(find("rimawari1"))->textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->characterCount(), 5);
    EXPECT_EQ(text->text(0, 5), "2.525");
    // Selecting characters 2 to 5 through the accessible interface must select them on the label
    // itself: "525" of "2.525".
    text->setSelection(0, 2, 5);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(2, 5));
    EXPECT_EQ(label("rimawari1")->selectedText(), "525");
}

TEST_F(AccessibilityTest, ButtonsAreCalledByTheirCaptions)
{
    const std::pair<const char*, const char*> buttons[] = {
        {"Command10", "実行"}, {"Command17", "取込"}, {"Command3", "終了"}, {"Command4", "本日"}};
    // Buttons are named by their captions, not by their object names.
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(find(name))->text(QAccessible::Name),
                  caption)
            << name;
}

TEST_F(AccessibilityTest, TheTitlePicturesAndTheAboutBoxLinkAreNamed)
{
    const auto spoken = [](QWidget* widget, QAccessible::Text kind) {
        return QAccessible::queryAccessibleInterface(widget)->text(kind);
    };
    for (const char* page : {"Picture4", "Picture5", "Picture7"}) {
        const auto pictures = find(page)->findChildren<kalmoren::ui::SvgPicture*>();
        ASSERT_EQ(pictures.size(), 1) << page;
        // Each bond page holds exactly one title picture, with the accessible name Kalmoren.
        EXPECT_EQ(spoken(pictures[0], QAccessible::Name), "Kalmoren") << page;
    }

    window.infoCommand()->trigger();
    kalmoren::ui::AboutBox* box = aboutBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(spoken(box, QAccessible::Name), "バージョン情報");
    QStringList pictureNames;
    for (kalmoren::ui::SvgPicture* picture : box->findChildren<kalmoren::ui::SvgPicture*>())
        pictureNames.append(spoken(picture, QAccessible::Name));
    EXPECT_EQ(pictureNames, QStringList({"", "Kalmoren"})) << "the icon only decorates";
    auto* link = namedControl<QLabel>(*box, "Label1");
    EXPECT_EQ(spoken(link, QAccessible::Name), kalmoren::release::homePage);
    EXPECT_EQ(spoken(link, QAccessible::Description), "ホームページをブラウザで開きます。");
    EXPECT_EQ(spoken(namedControl(*box, "Command1"), QAccessible::Name), "OK");
    // Closed so that the test does not end with the modal box still open.
    box->close();
}

} // namespace
