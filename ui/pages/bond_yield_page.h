#pragma once

#include "page_rules/remaining_period_page.h"
#include "ui/pages/page_frame.h"

#include <QString>

namespace kalmoren::ui {

class NumericField;

// A page that works out a bond's yield from, among others, its remaining
// period. The user types the period or imports it from the remaining-period
// page: the page says when its "取込" is pressed, and the window, which holds
// both pages, puts the period in.
class BondYieldPage : public PageFrame {
    Q_OBJECT

public:
    // Which bond page it is, for what its "取込" takes.
    BondPage bondPage() const { return bondPage_; }
    // Puts the text into the remaining-period field, as typed.
    void setPeriod(const QString& text);
    // The text of the field with that role, as typed ("価格逆算"'s "取込" copies it).
    QString typedText(std::string_view role) const;

signals:
    // "取込" beside the remaining period was pressed.
    void importPressed();

protected:
    BondYieldPage(Services& services, const forms::Page& page, BondPage bondPage, QWidget* parent);

    // The text a run reads from the field with that role.
    std::string fieldText(std::string_view role) const;
    // Shows a run's result in the result label with that role.
    void showResult(std::string_view role, const std::string& text) const;

private:
    BondPage bondPage_;
};

} // namespace kalmoren::ui
