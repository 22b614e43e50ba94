/*
 * Checks the path from a trader's CSV book to its answered copy. answerBook reads a whole book
 * from one stream buffer and writes it back with result columns and a status column. namesInput
 * decides whether a header cell names an input, and readDateCell reads date cells. Output is
 * compared byte for byte: rows end in CRLF, cells come back as they came, and statuses are the
 * page's own messages. Files that are not books throw CsvError with a line. The last test builds
 * random books and checks each row against the batch runner's answerRequest.
 */
#include "books/answer_book.h"
#include "books/cell_text.h"
#include "books/csv_table.h"
#include "books/date_cell.h"
#include "tools/batch_runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <sstream>

using namespace kalmoren;

namespace {

// Runs answerBook over the text and returns what it wrote; exceptions pass straight to the caller,
// which the failure tests rely on.
std::string answered(const std::string& book, const BookSettings& settings = {})
{
    std::stringbuf in(book);
    std::stringbuf out;
    answerBook(in, out, settings);
    return out.str();
}

// The cases show the accepted forms: blanks around the caption, including an ideographic space,
// and the unit after it bare, after a blank, or in full- or half-width round or square brackets. A
// bracketed note such as （旧） is also accepted. Refused are a different unit (even where the
// caption expects none), text before the caption or digits after it, an unclosed or other bracket,
// and a shorter caption.
TEST(NamesInput, TheCaptionAloneWithItsUnitOrWithANote)
{
    const struct {
        const char* cell;
        const char* caption;
        const char* unit;
        bool names;
    } cases[] = {
        {"税率", "税率", "％", true},
        {" 税率\u3000", "税率", "％", true},
        {"税率（％）", "税率", "％", true},
        {"税率(%)", "税率", "％", true},
        {"税率 %", "税率", "％", true},
        {"税率\u3000％", "税率", "％", true},
        {"税率％", "税率", "％", true},
        {"税率［％］", "税率", "％", true},
        {"税率 (％）", "税率", "％", true},
        {"税率（旧）", "税率", "％", true},
        {"購入価格（円）", "購入価格", "円", true},
        {"残存期間（年）", "残存期間", "年", true},
        {"日数 日", "日数", "日", true},
        {"計算開始日（和暦）", "計算開始日", "", true},
        {"税率（円）", "税率", "％", false},
        {"残存期間（日）", "残存期間", "年", false},
        {"残存期間 月", "残存期間", "年", false},
        {"計算開始日（日）", "計算開始日", "", false},
        {"旧税率", "税率", "％", false},
        {"税率2", "税率", "％", false},
        {"税率（％", "税率", "％", false},
        {"税率【％】", "税率", "％", false},
        {"購入価格メモ", "購入価格", "円", false},
        {"税", "税率", "％", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namesInput(c.cell, c.caption, c.unit), c.names) << c.cell;
}

// Era-form dates and ISO dates with '-' or '/' both read into era, year, month and day, with
// leading zeros dropped and 元 read as 1. The era switches between 2019-04-30 (平成31) and 2019-05-01
// (令和1). An era-form date missing from the calendar still reads as a date, while the ISO
// 2026-02-30 does not. An empty cell reads as a date with "----" in all four fields.
TEST(ReadDateCell, EraFormAndCalendarDatesAsTheListsEntries)
{
    using Read = DateCell::Read;
    const struct {
        const char* cell;
        Read read;
        EraDate date;
    } cases[] = {
        {"令和8年3月21日", Read::date, {"令和", "8", "3", "21"}},
        {"2026-03-21", Read::date, {"令和", "8", "3", "21"}},
        {" 2026/3/21\u3000", Read::date, {"令和", "8", "3", "21"}},
        {"平成元年1月8日", Read::date, {"平成", "1", "1", "8"}},
        {"平成01年01月08日", Read::date, {"平成", "1", "1", "8"}},
        {"2019-04-30", Read::date, {"平成", "31", "4", "30"}},
        {"2019-05-01", Read::date, {"令和", "1", "5", "1"}},
        // The lists offer it; the run beeps, as the window does.
        {"令和8年2月30日", Read::date, {"令和", "8", "2", "30"}},
        {"", Read::date, {"----", "----", "----", "----"}},
        {"2026-02-30", Read::notADate, {}},
        {"2026-3-21x", Read::notADate, {}},
        {"2026-03/21", Read::notADate, {}},
        {"R8.3.21", Read::notADate, {}},
        {"3月21日", Read::notADate, {}},
        {"令和8年3月21", Read::notADate, {}},
        {"令和65年1月1日", Read::notOffered, {"令和", "65", "1", "1"}},
        {"平成14年13月1日", Read::notOffered, {"平成", "14", "13", "1"}},
        {"1860-01-01", Read::notOffered, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const auto read = readDateCell(c.cell);
        EXPECT_EQ(read.read, c.read);
        // Cases that are not dates carry an empty EraDate that is never compared, so only the kind
        // of read counts for them.
        if (c.read != Read::notADate) {
            EXPECT_EQ(read.date, c.date);
        }
    }
}

// The calculation follows from the captions: クーポン gives the coupon yields, 日数 the discount yield
// within a year, 残存期間 without クーポン the one over a year, and the two date captions the remaining
// period. Row B traces tax " 20 " and the full-width ２．０ read as 2.0 with purchase 9,850:
// 1.6/9850×100 = 0.016 and (1.6 + (100−9850)/5)/9850×100 = −19.780. Within a year, 150/9850 ×
// 365/180 × 100 = 3.088. Over a year, (10000/9000)^(1/3) − 1 gives 3.574. Between the two dates
// there are 1825 days, 4 years and 364 days, and 364/365 = 0.9972602. Unreadable cells are named
// together, with the not-offered date after a ／.
TEST(AnswerBook, EachRowAsThePageAnswersItCellsCarriedAsTheyCame)
{
    const struct {
        const char* name;
        std::string in;
        std::string out;
    } books[] = {
        {"coupon bonds, extra columns and the page's beeps named",
         "銘柄,コード,税率,クーポン,購入価格,売却価格,残存期間\n"
         "\"A, Inc.\",0012,,2.0,98.5,100,5\n"
         "B,\"1,000\", 20 ,２．０,\"9,850\",100,5\n"
         "C,x,,,98.5,100,5\n"
         "D,x,,2,98.5,,5\n"
         "E,x,,2,0,100,5\n"
         "F,x,,2,98.5,100,25\n"
         "G,x,,2,98.5,100,0\n"
         "H,x,,2,98.5,1.2.3,5\n"
         "I,x,,2,abc,100,\"1,2\"\n"
         "J,x,,2,12345678,100,5\n"
         "K,x,\"\r\n\",2,98.5,100,5\n",
         "銘柄,コード,税率,クーポン,購入価格,売却価格,残存期間,直利,利回り,結果\r\n"
         "\"A, Inc.\",0012,,2.0,98.5,100,5,2.030,2.335,OK\r\n"
         "B,\"1,000\", 20 ,２．０,\"9,850\",100,5,0.016,-19.780,OK\r\n"
         "C,x,,,98.5,100,5,,,クーポンが空欄です\r\n"
         "D,x,,2,98.5,,5,,,売却価格が空欄です\r\n"
         "E,x,,2,0,100,5,,,購入価格が0です\r\n"
         "F,x,,2,98.5,100,25,,,残存期間が20年を超えています\r\n"
         "G,x,,2,98.5,100,0,,,残存期間が0です\r\n"
         "H,x,,2,98.5,1.2.3,5,,,計算できません（値が範囲を超えるか、0で割ることになります）\r\n"
         "I,x,,2,abc,100,\"1,2\",,,読めない値: 購入価格、残存期間\r\n"
         "J,x,,2,12345678,100,5,,,読めない値: 購入価格\r\n"
         "K,x,\"\r\n\",2,98.5,100,5,2.030,2.335,OK\r\n"},
        {"discount bonds within a year, tab-separated, no tax column",
         "購入価格\t売却価格\t日数\r\n9850\t10000\t180\r\n9850\t10000\t366\r\n",
         "購入価格\t売却価格\t日数\t税引後\t利回り\t結果\r\n"
         "9850\t10000\t180\t9850.0\t3.088\tOK\r\n"
         "9850\t10000\t366\t\t\t日数が365日を超えています\r\n"},
        {"discount bonds over a year",
         "購入価格,税率,売却価格,残存期間\r\n9000,,10000,3\r\n9000,,10000,1\r\n9000,,10000,5.5\r\n",
         "購入価格,税率,売却価格,残存期間,税引後,利回り,結果\r\n"
         "9000,,10000,3,9000.0,3.574,OK\r\n"
         "9000,,10000,1,,,残存期間が1年以下です\r\n"
         "9000,,10000,5.5,,,残存期間が5年を超えています\r\n"},
        {"remaining periods in era form and ISO",
         "満期償還日,計算開始日\r\n"
         "平成19年3月20日,平成14年3月21日\r\n"
         "2007-03-20,2002/3/21\r\n"
         "令和8年2月30日,令和8年1月1日\r\n"
         "令和8年1月1日,令和8年2月1日\r\n"
         ",令和8年2月1日\r\n"
         "令和65年1月1日,2026-13-01\r\n",
         "満期償還日,計算開始日,日数,年数,残り日数,年に変換,残存期間,結果\r\n"
         "平成19年3月20日,平成14年3月21日,\"1,825\",4,364,0.9972602,4.9972602,OK\r\n"
         "2007-03-20,2002/3/21,\"1,825\",4,364,0.9972602,4.9972602,OK\r\n"
         "令和8年2月30日,令和8年1月1日,,,,,,満期償還日が暦にない日付です\r\n"
         "令和8年1月1日,令和8年2月1日,,,,,,計算開始日が満期償還日より後です\r\n"
         ",令和8年2月1日,,,,,,満期償還日が空欄です\r\n"
         "令和65年1月1日,2026-13-01,,,,,,読めない値: 計算開始日／リストにない日付: 満期償還日\r\n"},
        {"short rows filled out, long rows and empty lines answered",
         "購入価格,売却価格,日数,メモ\r\n9850,10000,180\r\n9850,10000,180,a,b\r\n\r\n",
         "購入価格,売却価格,日数,メモ,税引後,利回り,結果\r\n"
         "9850,10000,180,,9850.0,3.088,OK\r\n"
         "9850,10000,180,a,b,,,見出しより列の多い行です\r\n"
         ",,,,,,空の行です\r\n"},
        {"a quote inside a caption or an unquoted cell is a character",
         "a\"b,クーポン,購入価格,売却価格,残存期間\r\n\"A\",2.0,98.5,100,5\r\nB\"x,2.0,98.5,100,"
         "5\r\n",
         "a\"b,クーポン,購入価格,売却価格,残存期間,直利,利回り,結果\r\n"
         "\"A\",2.0,98.5,100,5,2.030,2.335,OK\r\n"
         "B\"x,2.0,98.5,100,5,2.030,2.335,OK\r\n"},
        {"CR rows, as an older Mac saves them, a CR inside quotes kept",
         "購入価格,売却価格,日数\r9850,10000,180\r\"x\ry\",10000,180\r",
         "購入価格,売却価格,日数,税引後,利回り,結果\r\n"
         "9850,10000,180,9850.0,3.088,OK\r\n"
         "\"x\ry\",10000,180,,,読めない値: 購入価格\r\n"},
        {"captions with their units, taken as the captions alone",
         "クーポン,購入価格（円）,売却価格 円,残存期間(年),税率（％）\n2.0,98.5,100,5,20\n",
         "クーポン,購入価格（円）,売却価格 円,残存期間(年),税率（％）,直利,利回り,結果\r\n"
         "2.0,98.5,100,5,20,1.624,1.928,OK\r\n"},
        {"a header alone", "購入価格,売却価格,日数",
         "購入価格,売却価格,日数,税引後,利回り,結果\r\n"},
    };
    // Each book is answered from scratch, so no state carries from one book to the next.
    for (const auto& book : books) {
        SCOPED_TRACE(book.name);
        EXPECT_EQ(answered(book.in), book.out);
    }
}

TEST(AnswerBook, StopsAtAFileThatIsNoBookWithItsLine)
{
    const struct {
        const char* name;
        std::string in;
        std::size_t line;
    } cases[] = {
        {"empty", "", 1},
        {"no calculation's columns", "銘柄,コード\r\nA,1\r\n", 1},
        {"a caption twice", "購入価格,売却価格,日数,日数\r\n", 1},
        {"both period pages' columns", "購入価格,売却価格,日数,残存期間\r\n", 1},
        {"cut inside a quoted cell", "購入価格,売却価格,日数\r\n1,2,3\r\n\"4,5", 3},
        {"cut inside a row", "購入価格,売却価格,日数\r\n1,2,3\r\n4,5", 3},
        {"cut inside a row of CR lines", "購入価格,売却価格,日数\r1,2,3\r4,5", 3},
        {"a caption twice, once with its unit", "購入価格,売却価格,日数,税率,税率（％）\r\n", 1},
        {"an input's caption inside another", "クーポン,購入価格,売却価格,残存期間,旧税率\r\n", 1},
        {"an input's caption with another unit", "クーポン,購入価格,売却価格,残存期間（日）\r\n",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Any exception other than CsvError escapes the try and fails the test as well.
        try {
            answered(c.in);
            ADD_FAILURE() << "answered without complaint";
        } catch (const CsvError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
        }
    }
}

// This header has the columns of both period calculations, which fails on its own. Naming
// simpleDiscountYield picks one, and 残存期間 is then carried as a plain cell.
TEST(AnswerBook, ACalculationNamedOnTheCommandLine)
{
    const std::string book = "購入価格,売却価格,日数,残存期間\r\n9850,10000,180,2\r\n";
    EXPECT_EQ(answered(book, {"simpleDiscountYield", {}}),
              "購入価格,売却価格,日数,残存期間,税引後,利回り,結果\r\n"
              "9850,10000,180,2,9850.0,3.088,OK\r\n");
    // An unknown calculation name raises std::invalid_argument, not CsvError, so callers must tell
    // the two apart.
    EXPECT_THROW(answered(book, {"couponYields", {}}), CsvError); // no クーポン column
    EXPECT_THROW(answered(book, {"toMoney", {}}), std::invalid_argument);
}

// A column that holds an input's caption is answered with only when the
// trader says it is meant to be carried.
TEST(AnswerBook, ExtraColumnsCarriedOnlyWhenNamed)
{
    // 旧税率 contains the caption 税率, so without settings the header is refused with a message naming
    // both.
    const std::string book = "クーポン,購入価格,売却価格,残存期間,旧税率\r\n2.0,98.5,100,5,20\r\n";
    try {
        answered(book);
        ADD_FAILURE() << "answered without complaint";
    } catch (const CsvError& e) {
        EXPECT_EQ(e.line(), 1u);
        EXPECT_NE(std::string(e.what()).find("「旧税率」は「税率」の列として読めません"),
                  std::string::npos)
            << e.what();
    }
    // The second settings field lists columns to carry. Carried, 旧税率 is not read as the tax, so
    // the results match the untaxed 2.030 and 2.335.
    EXPECT_EQ(answered(book, {{}, {"旧税率"}}),
              "クーポン,購入価格,売却価格,残存期間,旧税率,直利,利回り,結果\r\n"
              "2.0,98.5,100,5,20,2.030,2.335,OK\r\n");
    // Named as extra, a column is carried even when it would be the input.
    EXPECT_EQ(answered("クーポン,購入価格,売却価格,残存期間,税率（％）\r\n2.0,98.5,100,5,20\r\n",
                       {{}, {"税率（％）"}}),
              "クーポン,購入価格,売却価格,残存期間,税率（％）,直利,利回り,結果\r\n"
              "2.0,98.5,100,5,20,2.030,2.335,OK\r\n");
}

// A larger book agrees row by row with the batch runner's answers to the
// same texts: the results when the page shows them, and a beep named by the
// check the calculation fails.
TEST(AnswerBook, AgreesWithTheBatchRunnerRowByRow)
{
    // A fixed seed makes the same books on every run, so a failure can be repeated.
    std::mt19937 random(20260321);
    // Picks one of the given texts at random, used to make empty, zero or out-of-range inputs.
    const auto pick = [&](std::initializer_list<const char*> texts) {
        return std::string(texts.begin()[random() % texts.size()]);
    };
    // Digits and points only, at most six, so that every field takes them.
    const auto number = [&](int wholeDigits) {
        // A trace with five whole digits: "12345" plus ".42" is cut to "12345.", and the trailing
        // point is then dropped.
        std::string text = std::to_string(random() % 9 + 1);
        for (int i = 1; i < wholeDigits; ++i)
            text += char('0' + random() % 10);
        if (random() % 2)
            text += "." + std::to_string(random() % 1000);
        text.resize(std::min<std::size_t>(text.size(), 6));
        if (text.back() == '.')
            text.pop_back();
        return text;
    };
    // Era from three, year 1–64, month 1–12, day 1–31, so many dates fall outside the lists or the
    // calendar and exercise the refusals.
    const auto eraDate = [&]() {
        return std::array<std::string, 4>{
            pick({"令和", "平成", "昭和"}), std::to_string(random() % 64 + 1),
            std::to_string(random() % 12 + 1), std::to_string(random() % 31 + 1)};
    };
    // args and cells hold the same inputs twice, once as runner arguments and once as a book row;
    // results counts the result columns the page writes.
    struct Book {
        const char* calculation;
        std::string header;
        std::vector<std::vector<std::string>> args; // as the batch runner takes them
        std::vector<std::string> cells;             // the rows' cells, one text per row
        std::size_t results;
    };
    std::vector<Book> books{
        {"couponYields", "クーポン,購入価格,売却価格,残存期間,税率", {}, {}, 2},
        {"simpleDiscountYield", "購入価格,売却価格,日数,税率", {}, {}, 2},
        {"compoundDiscountYield", "購入価格,売却価格,残存期間,税率", {}, {}, 2},
        {"remainingPeriod", "計算開始日,満期償還日", {}, {}, 5},
    };
    // Each round adds one row to every book, so the three yield books share their purchase, sale,
    // tax and years texts.
    for (int row = 0; row < 1500; ++row) {
        // About one in twenty purchases and sales, and one in ten years and days, are drawn from
        // texts that fail a check or a conversion.
        const std::string purchase = random() % 20 ? number(random() % 5 + 1) : pick({"", "0"});
        const std::string sale = random() % 20 ? number(random() % 5 + 1) : pick({"", "1.2.3"});
        const std::string tax = pick({"", "20", "20.315", "0", "100"});
        const std::string coupon = random() % 20 ? number(1) : "";
        const std::string years = random() % 10 ? number(random() % 2 + 1) : pick({"", "0", "25"});
        const std::string days = random() % 10 ? number(3) : pick({"", "0", "366"});
        books[0].args.push_back({coupon, purchase, sale, years, tax});
        books[0].cells.push_back(coupon + "," + purchase + "," + sale + "," + years + "," + tax);
        books[1].args.push_back({purchase, sale, days, tax});
        books[1].cells.push_back(purchase + "," + sale + "," + days + "," + tax);
        books[2].args.push_back({purchase, sale, years, tax});
        books[2].cells.push_back(purchase + "," + sale + "," + years + "," + tax);
        const auto start = eraDate();
        const auto end = eraDate();
        books[3].args.push_back(
            {start[0], start[1], start[2], start[3], end[0], end[1], end[2], end[3]});
        // The era form joins era, year, 年, month, 月, day and 日, as readDateCell reads it.
        books[3].cells.push_back(start[0] + start[1] + "年" + start[2] + "月" + start[3] + "日," +
                                 end[0] + end[1] + "年" + end[2] + "月" + end[3] + "日");
    }
    for (const auto& book : books) {
        SCOPED_TRACE(book.calculation);
        std::string in = book.header + "\r\n";
        for (const auto& cells : book.cells)
            in += cells + "\r\n";
        // The answered book is read back with the same reader a spreadsheet file goes through, so
        // quoting in the output is checked too.
        std::stringbuf out(answered(in));
        CsvReader reader(out, ',');
        CsvRow row;
        // The first row read is the header, which is not compared.
        ASSERT_TRUE(reader.next(row));
        std::size_t ok = 0;
        for (const auto& args : book.args) {
            ASSERT_TRUE(reader.next(row));
            SCOPED_TRACE(row.raw);
            // The runner takes a JSON request naming the calculation and its argument texts, and
            // answers with JSON holding an outcome and, when ok, the output texts.
            const auto reply = nlohmann::json::parse(
                answerRequest(nlohmann::json{{"fn", book.calculation}, {"args", args}}.dump()));
            const std::string& status = row.cells.back();
            // The result cells are the last book.results cells before the status cell.
            std::vector<std::string> results(row.cells.end() - 1 - std::ptrdiff_t(book.results),
                                             row.cells.end() - 1);
            if (reply["outcome"] == "ok") {
                auto outputs = reply["outputs"].get<std::vector<std::string>>();
                // The runner lists the whole years first; the page the days.
                if (book.results == 5)
                    std::swap(outputs[0], outputs[1]);
                EXPECT_EQ(status, "OK");
                EXPECT_EQ(results, outputs);
                ++ok;
                continue;
            }
            // A run that is not ok must leave every result cell empty.
            EXPECT_EQ(results, std::vector<std::string>(book.results));
            // A failed run shows 計算できません. A refused one shows a check's message, never OK or an
            // unreadable-value list, since the generated texts are all readable.
            if (reply["outcome"] == "failed")
                EXPECT_TRUE(status.starts_with("計算できません")) << status;
            else
                EXPECT_TRUE(status != "OK" && !status.starts_with("計算できません") &&
                            !status.starts_with("読めない値"))
                    << status;
        }
        // One answered row per input row, with nothing after.
        EXPECT_FALSE(reader.next(row));
        // Enough of each outcome for the comparison to mean something.
        EXPECT_GT(ok, book.args.size() / 10);
    }
}

} // namespace
