#include "page_rules/field_input.h"

#include <gtest/gtest.h>

using namespace kalmoren;

namespace {

TEST(TypedText, TakesEachCharacterAsIfTypedUpToTheRoom)
{
    const struct {
        const char* typed;
        std::size_t room;
        const char* taken;
    } cases[] = {
        {"12.5", 7, "12.5"},
        {"1a2", 7, "12"},
        // An input method in kana mode: full-width digits, "。" for the period key.
        {"９８。５", 7, "98.5"},
        {"９８．５", 7, "98.5"},
        {"1｡5", 7, "1.5"},
        {"２ａ", 7, "2"},
        {"あ", 7, ""},
        {"-1,000 ", 7, "1000"},
        {"１２３４５６７", 6, "123456"},
        {"12a345", 3, "123"},
        {"5", 0, ""},
        {"", 7, ""},
        // Bytes that are no UTF-8, among them an overlong "0" and a cut "０".
        {"1\xC0\xB0"
         "2",
         7, "12"},
        {"\xEF\xBC", 7, ""},
        {"3\x80\xFF", 7, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.typed << "\" with room " << c.room);
        EXPECT_EQ(typedText(c.typed, c.room), c.taken);
    }
}

TEST(PastedText, TakesADeskNumberWholeOrNothing)
{
    const struct {
        const char* pasted;
        std::size_t room;
        std::optional<std::string> taken;
    } cases[] = {
        {"98.5", 7, "98.5"},
        {"1.2.3", 7, "1.2.3"},
        {".", 7, "."},
        // A spreadsheet cell, a text from a mail or a web page.
        {"98.5\n", 7, "98.5"},
        {"98.5\r\n", 7, "98.5"},
        {"\t 2.0 \t", 7, "2.0"},
        {"　100　", 7, "100"},
        {"１２．５", 7, "12.5"},
        {"９８。５", 7, "98.5"},
        // Grouping commas.
        {"9,850", 7, "9850"},
        {"1,234,567.5", 9, "1234567.5"},
        {"1,825", 10, "1825"},
        {"１,２３４", 7, "1234"},
        {"1,2", 7, {}},
        {"12,34", 7, {}},
        {"1234,567", 9, {}},
        {",850", 7, {}},
        {"9,850,", 7, {}},
        {"9,,850", 7, {}},
        {"1.5,000", 7, {}},
        {"1,234.5,6", 9, {}},
        {"1,234,56", 9, {}},
        {"1,a34", 7, {}},
        // Anything else.
        {"12a", 7, {}},
        {"-5", 7, {}},
        {"+5", 7, {}},
        {"1 000", 7, {}},
        {"1\n2", 7, {}},
        {"1e3", 7, {}},
        {"", 7, {}},
        {" \n", 7, {}},
        // The room: a paste that does not fit is not cut to fit.
        {"1234567", 6, {}},
        {"123456", 6, "123456"},
        {"1,234,567", 6, {}},
        {"1,234,567", 7, "1234567"},
        {" 12 ", 2, "12"},
        {"5", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.pasted << "\" with room " << c.room);
        EXPECT_EQ(pastedText(c.pasted, c.room), c.taken);
    }
}

} // namespace
