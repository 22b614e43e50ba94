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

constexpr std::array allPages{
    PageFields{PageRole::coupon, couponInputs, couponResults},
    PageFields{PageRole::shortDiscount, shortDiscountInputs, discountResults},
    PageFields{PageRole::longDiscount, longDiscountInputs, discountResults},
    PageFields{PageRole::remainingPeriod, periodInputs, periodResults},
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
    }
    return "";
}

const PageFields& pageFields(PageRole page)
{
    return allPages[static_cast<std::size_t>(page)];
}

} // namespace kalmoren
