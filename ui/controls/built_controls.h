#pragma once

#include "forms/form.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace kalmoren::ui {

// The widgets of described controls (forms/form.h), each made the one way
// its kind is drawn, and found again by the name or the role the description
// gives it. A button that empties controls does so itself, and a control that
// follows a choice list changes with its choice. Neither copied nor moved: the
// connections hold on to it.
class BuiltControls {
public:
    BuiltControls() = default;
    BuiltControls(const BuiltControls&) = delete;
    BuiltControls& operator=(const BuiltControls&) = delete;

    // Makes the controls on `parent` in their order, the later above the
    // earlier, and the children of panels and boxes inside them; then sets
    // those that follow a choice list to its choice.
    void build(QWidget* parent, const std::vector<forms::Control>& controls);

    // The control of that name; null when there is none.
    QWidget* named(std::string_view name) const;
    // The control with that role, drawn as `Widget`. A page asks only for
    // what its description gives it, so a missing or other control is a
    // fault in the description, said at once rather than followed.
    template <class Widget> Widget* withRole(std::string_view role) const
    {
        auto* widget = dynamic_cast<Widget*>(find(byRole_, role));
        if (widget == nullptr)
            noControlWithRole(role);
        return widget;
    }
    // The controls of one kind, in the order they were made.
    std::vector<QWidget*> ofKind(forms::Kind kind) const;

    // Empties the named field, result, date list or ladder: a field and a
    // result to no text, a date list back to "----", a ladder to no rows.
    void empty(std::string_view name) const;

private:
    using Index = std::map<std::string, QWidget*, std::less<>>;
    static QWidget* find(const Index& index, std::string_view key);
    [[noreturn]] static void noControlWithRole(std::string_view role);
    void buildInto(QWidget* parent, const std::vector<forms::Control>& controls);
    QWidget* make(QWidget* parent, const forms::Control& control);
    void followChoices();

    struct Follower {
        QWidget* widget;
        forms::PerChoice perChoice;
    };

    Index byName_;
    Index byRole_;
    std::vector<std::pair<forms::Kind, QWidget*>> made_;
    std::vector<Follower> followers_;
};

} // namespace kalmoren::ui
