#pragma once

#include "page_rules/remaining_period_page.h"
#include "ui/pages/page_frame.h"

#include <string_view>

namespace kalmoren::ui {

class BondYieldPage;
class Services;

// The "価格逆算" page: a bond page turned round. The bond chosen, that page's
// inputs but the purchase price, a target yield and a price tick in; the
// highest price on the tick whose shown yield reaches the target out, with
// the bond page's two results at it and the ladder of prices around it. Its
// "取込" copies the chosen bond page's other fields: the page says when it is
// pressed, and the window, which holds the pages, hands it that page.
class PriceForYieldPage final : public PageFrame {
    Q_OBJECT

public:
    PriceForYieldPage(Services& services, const forms::Page& page, QWidget* parent = nullptr);

    // The bond page chosen.
    BondPage chosenBond() const;
    // Puts the bond page's fields but the purchase price into this page's
    // fields of the same roles, as typed there; false, changing nothing,
    // where they are all empty.
    bool takeFieldsOf(const BondYieldPage& bondPage);

signals:
    // "取込" was pressed.
    void importPressed();

private:
    void run(); // "実行"
    // The results and the ladder of another bond would no longer match.
    void emptyResults() const;
    std::string fieldText(std::string_view role) const;
    void showResult(std::string_view role, const std::string& text) const;
};

} // namespace kalmoren::ui
