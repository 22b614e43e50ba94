#include "page_rules/page_fields.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kalmoren {

namespace {

// A remaining period imported whole from the remaining-period page takes up
// to ten characters: "100.9972602".
constexpr std::size_t periodLength = 10;
constexpr std::size_t priceLength = 7;
constexpr std::size_t rateLength = 7;

constexpr InputField purchasePrice{
    InputRole::purchasePrice, "purchasePrice", "購入価格", "円", priceLength, false};
constexpr InputField taxRate{InputRole::taxRate, "taxRate", "税率", "％", rateLength, true};
// The sale price takes a digit less where a bond is redeemed at 100 or sold
// near it: on the coupon and the long-term pages.
constexpr InputField shortSalePrice{InputRole::salePrice, "salePrice", "売却価格", "円",
                                    priceLength,          false};
constexpr InputField salePrice{InputRole::salePrice, "salePrice", "売却価格", "円",
                               priceLength - 1,      false};
constexpr InputField periodInYears{InputRole::period, "period", "残存期間", "年",
                                   periodLength,      false};

constexpr std::array couponInputs{
    InputField{InputRole::couponRate, "couponRate", "クーポン", "％", rateLength, false},
    purchasePrice,
    salePrice,
    periodInYears,
    taxRate,
};
constexpr std::array couponResults{
    ResultField{ResultRole::currentYield, "currentYield", "直利", "％"},
    ResultField{ResultRole::yield, "yield", "利回り", "％"},
};

// Purchase price, tax rate and after-tax price stand together in one box.
constexpr std::array shortDiscountInputs{
    purchasePrice,
    taxRate,
    shortSalePrice,
    InputField{InputRole::period, "period", "日数", "日", periodLength, false},
};
constexpr std::array longDiscountInputs{purchasePrice, taxRate, salePrice, periodInYears};
constexpr std::array discountResults{
    ResultField{ResultRole::afterTaxPrice, "afterTaxPrice", "税引後", "円"},
    ResultField{ResultRole::yield, "yield", "利回り", "％"},
};

constexpr std::array periodInputs{
    InputField{InputRole::start, "start", "計算開始日", "", 0, false},
    InputField{InputRole::end, "end", "満期償還日", "", 0, false},
};
constexpr std::array periodResults{
    ResultField{ResultRole::days, "days", "日数", "日"},
    ResultField{ResultRole::wholeYears, "wholeYears", "年数", "年"},
    ResultField{ResultRole::daysLeft, "daysLeft", "残り日数", "日"},
    ResultField{ResultRole::fractionOfYear, "fractionOfYear", "年に変換", "年"},
    ResultField{ResultRole::remainingYears, "remainingYears", "残存期間", "年"},
};

// The price for a target yield: a yield to three decimals as typed, a tick of
// 1, 0.1, 0.01 or 0.001 yen (0.01 left empty).
constexpr InputField targetYield{
    InputRole::targetYield, "targetYield", "目標利回り", "％", rateLength, false};
constexpr InputField tick{InputRole::tick, "tick", "刻み", "円", 5, true};
constexpr ResultField purchasePriceFound{ResultRole::purchasePrice, "purchasePrice", "購入価格",
                                         "円"};

constexpr std::array couponPriceInputs{couponInputs[0], salePrice,   periodInYears,
                                       taxRate,         targetYield, tick};
constexpr std::array couponPriceResults{purchasePriceFound, couponResults[0], couponResults[1]};
constexpr std::array shortPriceInputs{taxRate, shortSalePrice, shortDiscountInputs[3], targetYield,
                                      tick};
constexpr std::array longPriceInputs{taxRate, salePrice, periodInYears, targetYield, tick};
constexpr std::array discountPriceResults{purchasePriceFound, discountResults[0],
                                          discountResults[1]};

// The page that turns a bond page round: the bond page chosen, its inputs but
// the purchase price (the coupon rate on the coupon page only; the period in
// that page's unit), the target and the tick. Its sale price takes as many
// characters as the longest of the bond pages', so that "取込" copies any whole.
constexpr std::array priceForYieldInputs{
    InputField{InputRole::bond, "bond", "債券", "", 0, false},
    couponInputs[0],
    shortSalePrice,
    periodInYears,
    taxRate,
    targetYield,
    InputField{InputRole::tick, "tick", "刻み", "円", 0, true},
};
constexpr std::array priceForYieldResults{purchasePriceFound, couponResults[0], discountResults[0],
                                          ResultField{ResultRole::yield, "yield", "利回り", "％"}};

constexpr std::array pricePages{
    PageFields{PageRole::coupon, couponPriceInputs, couponPriceResults},
    PageFields{PageRole::shortDiscount, shortPriceInputs, discountPriceResults},
    PageFields{PageRole::longDiscount, longPriceInputs, discountPriceResults},
};

constexpr std::array allPages{
    PageFields{PageRole::coupon, couponInputs, couponResults},
    PageFields{PageRole::shortDiscount, shortDiscountInputs, discountResults},
    PageFields{PageRole::longDiscount, longDiscountInputs, discountResults},
    PageFields{PageRole::remainingPeriod, periodInputs, periodResults},
    PageFields{PageRole::priceForYield, priceForYieldInputs, priceForYieldResults},
};

template <typename Field, typename Role>
const Field& withRole(std::span<const Field> fields, Role role)
{
    const auto found =
        std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.role == role; });
    if (found == fields.end())
        throw std::logic_error("no such field on this page");
    return *found;
}

} // namespace

const InputField& PageFields::input(InputRole role) const
{
    return withRole(inputs, role);
}

const ResultField& PageFields::result(ResultRole role) const
{
    return withRole(results, role);
}

const char* roleName(PageRole role)
{
    switch (role) {
    case PageRole::coupon:
        return "coupon";
    case PageRole::shortDiscount:
        return "shortDiscount";
    case PageRole::longDiscount:
        return "longDiscount";
    case PageRole::remainingPeriod:
        return "remainingPeriod";
    case PageRole::priceForYield:
        return "priceForYield";
    }
    return "";
}

const PageFields& pageFields(PageRole page)
{
    return allPages[static_cast<std::size_t>(page)];
}

} // namespace kalmoren

namespace kalmoren {

const PageFields& priceForYieldFields(PageRole bondPage)
{
    if (bondPage == PageRole::remainingPeriod || bondPage == PageRole::priceForYield)
        throw std::logic_error("not a bond page");
    return pricePages[static_cast<std::size_t>(bondPage)];
}

} // namespace kalmoren
