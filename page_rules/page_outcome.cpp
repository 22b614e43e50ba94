#include "page_rules/page_outcome.h"

#include <stdexcept>

namespace kalmoren {

namespace {

// The period's range as each page checks it, said after the period's caption.
std::string outOfRange(PageRole page, Refusal refusal)
{
    if (refusal == Refusal::periodTooShort && page == PageRole::longDiscount)
        return "が1年以下です";
    if (refusal != Refusal::periodTooLong)
        throw std::logic_error("a refusal this page does not make");
    switch (page) {
    case PageRole::coupon:
        return "が20年を超えています";
    case PageRole::shortDiscount:
        return "が365日を超えています";
    case PageRole::longDiscount:
        return "が5年を超えています";
    case PageRole::remainingPeriod:
    case PageRole::priceForYield:
        break;
    }
    throw std::logic_error("a refusal this page does not make");
}

} // namespace

std::string whyNoResults(PageRole page, OutcomeKind kind, Refusal refusal)
{
    return whyNoResults(pageFields(page), kind, refusal);
}

std::string whyNoResults(const PageFields& fields, OutcomeKind kind, Refusal refusal)
{
    if (kind == OutcomeKind::Ok)
        return {};
    if (kind == OutcomeKind::Failed)
        return "計算できません（値が範囲を超えるか、0で割ることになります）";
    const PageRole page = fields.page;
    const auto named = [&fields](InputRole role) {
        return std::string(fields.input(role).caption);
    };
    switch (refusal) {
    case Refusal::emptyCouponRate:
        return named(InputRole::couponRate) + "が空欄です";
    case Refusal::emptySalePrice:
        return named(InputRole::salePrice) + "が空欄です";
    case Refusal::emptyPurchasePrice:
        return named(InputRole::purchasePrice) + "が空欄です";
    case Refusal::emptyPeriod:
        return named(InputRole::period) + "が空欄です";
    case Refusal::zeroPurchasePrice:
        return named(InputRole::purchasePrice) + "が0です";
    case Refusal::zeroPeriod:
        return named(InputRole::period) + "が0です";
    case Refusal::periodTooLong:
    case Refusal::periodTooShort:
        return named(InputRole::period) + outOfRange(page, refusal);
    case Refusal::endNotChosen:
        return named(InputRole::end) + "が空欄です";
    case Refusal::endNoDate:
        return named(InputRole::end) + "が暦にない日付です";
    case Refusal::startNotChosen:
        return named(InputRole::start) + "が空欄です";
    case Refusal::startNoDate:
        return named(InputRole::start) + "が暦にない日付です";
    case Refusal::startAfterEnd:
        return named(InputRole::start) + "が" + named(InputRole::end) + "より後です";
    case Refusal::badTick:
        return named(InputRole::tick) + "は1、0.1、0.01、0.001の何れかです";
    case Refusal::emptyTarget:
        return named(InputRole::targetYield) + "が空欄です";
    case Refusal::taxRateOutOfRange:
        return named(InputRole::taxRate) + "が0から100の間にありません";
    case Refusal::targetOutOfReach:
        return named(InputRole::targetYield) + "に届く価格がありません";
    case Refusal::noHighestPrice:
        return "9999999円でも" + named(InputRole::targetYield) + "に届きます";
    case Refusal::none:
        break;
    }
    throw std::logic_error("a refusal without a reason");
}

} // namespace kalmoren
