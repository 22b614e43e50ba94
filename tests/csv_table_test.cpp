#include "tools/csv_table.h"
#include "tools/text_encoding.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace kalmoren;

namespace {

using Cells = std::vector<std::string>;

struct ReadTable {
    std::vector<Cells> cells;
    std::vector<std::string> raws;
    std::vector<std::size_t> lines;
};

ReadTable readAll(const std::string& bytes, char separator)
{
    std::stringbuf in(bytes);
    CsvReader reader(in, separator);
    ReadTable table;
    CsvRow row;
    while (reader.next(row)) {
        table.cells.push_back(row.cells);
        table.raws.push_back(row.raw);
        table.lines.push_back(row.line);
    }
    return table;
}

TEST(CsvReader, ReadsRfc4180CellsAndKeepsEachRowsBytes)
{
    const struct {
        const char* name;
        std::string bytes;
        char separator;
        std::vector<Cells> cells;
        std::vector<std::string> raws;
    } cases[] = {
        {"CRLF rows", "a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}, {"a,b", "c,d"}},
        {"LF rows, no break at the end", "a,b\nc,d", ',', {{"a", "b"}, {"c", "d"}}, {"a,b", "c,d"}},
        {"empty cells", "a,,\r\n,\r\n", ',', {{"a", "", ""}, {"", ""}}, {"a,,", ","}},
        {"an empty line is one empty cell",
         "a\r\n\r\nb\r\n",
         ',',
         {{"a"}, {""}, {"b"}},
         {"a", "", "b"}},
        {"quoted separator, quote and line breaks",
         "\"1,000\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n",
         ',',
         {{"1,000", "say \"hi\"", "two\r\nlines"}},
         {"\"1,000\",\"say \"\"hi\"\"\",\"two\r\nlines\""}},
        {"an empty quoted cell", "\"\",x\n", ',', {{"", "x"}}, {"\"\",x"}},
        {"a quote inside an unquoted cell is a character",
         "12\"3,4\n",
         ',',
         {{"12\"3", "4"}},
         {"12\"3,4"}},
        {"blanks kept on both sides",
         " a , \"b\",c \n",
         ',',
         {{" a ", " \"b\"", "c "}},
         {" a , \"b\",c "}},
        {"a lone CR inside a cell", "a\rb,c\r\n", ',', {{"a\rb", "c"}}, {"a\rb,c"}},
        {"tabs, commas inside cells",
         "1,000\t\"x\ty\"\r\n",
         '\t',
         {{"1,000", "x\ty"}},
         {"1,000\t\"x\ty\""}},
        {"quoted last cell ended by the end of the file",
         "a,\"b\"",
         ',',
         {{"a", "b"}},
         {"a,\"b\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = readAll(c.bytes, c.separator);
        EXPECT_EQ(table.cells, c.cells);
        EXPECT_EQ(table.raws, c.raws);
    }
}

TEST(CsvReader, CountsLinesInsideQuotedCells)
{
    const auto table = readAll("h\r\n\"a\r\nb\nc\",d\r\ne\r\n", ',');
    EXPECT_EQ(table.lines, (std::vector<std::size_t>{1, 2, 5}));
}

TEST(CsvReader, RefusesWhatNoSpreadsheetWritesWithItsLine)
{
    const struct {
        const char* name;
        std::string bytes;
        std::size_t line;
    } cases[] = {
        {"unclosed quote: the line it opens on", "a,b\r\nc,\"d\r\ne\r\n", 2},
        {"text after a closing quote", "a\n\"b\"c,d\n", 2},
        {"a CR alone after a closing quote", "\"b\"\rc\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            readAll(c.bytes, ',');
            ADD_FAILURE() << "read without complaint";
        } catch (const CsvError& e) {
            EXPECT_EQ(e.line(), c.line);
        }
    }
}

TEST(CsvReader, TellsARowEndedByTheFilesEnd)
{
    std::stringbuf in("a\nb");
    CsvReader reader(in, ',');
    CsvRow row;
    ASSERT_TRUE(reader.next(row));
    EXPECT_TRUE(reader.rowEndedByLineBreak());
    ASSERT_TRUE(reader.next(row));
    EXPECT_FALSE(reader.rowEndedByLineBreak());
    EXPECT_FALSE(reader.next(row));
}

TEST(CsvTable, FirstRowSeparatorAndWrittenCells)
{
    std::stringbuf in("\"a\nb\",c\r\nd\r\n");
    EXPECT_EQ(takeFirstRow(in), "\"a\nb\",c\r\n");
    EXPECT_EQ(in.str().substr(std::size_t(in.pubseekoff(0, std::ios::cur, std::ios::in))), "d\r\n");

    EXPECT_EQ(guessSeparator("銘柄\tクーポン\t購入価格\r\n"), '\t');
    EXPECT_EQ(guessSeparator("銘柄,\"a\tb\tc\",購入価格\r\n"), ',');
    EXPECT_EQ(guessSeparator("one"), ',');

    const struct {
        const char* value;
        char separator;
        const char* written;
    } cells[] = {
        {"1,825", ',', "\"1,825\""},  {"1,825", '\t', "1,825"},      {"2.335", ',', "2.335"},
        {"a\"b", '\t', "\"a\"\"b\""}, {"a\r\nb", ',', "\"a\r\nb\""}, {"", ',', ""},
    };
    for (const auto& c : cells) {
        std::string line;
        appendCell(line, c.value, c.separator);
        EXPECT_EQ(line, c.written) << c.value;
    }
}

TEST(DetectEncoding, Utf8WithOrWithoutBomElseCp932)
{
    const struct {
        std::string start;
        bool cutShort;
        Encoding found;
    } cases[] = {
        {"\xEF\xBB\xBF\x83\x4E", false, Encoding::utf8}, // a BOM decides
        {"クーポン,購入価格", false, Encoding::utf8},
        {"a,b\r\n", false, Encoding::utf8},
        {"\x83\x4E\x81\x5B\x83\x7C\x83\x93", false, Encoding::cp932}, // クーポン in CP932
        {"\x8D\x77\x93\xFC", false, Encoding::cp932},                 // 購入
        {"a\xE3\x82", true, Encoding::utf8},      // a character cut where reading stopped
        {"a\xE3\x82", false, Encoding::cp932},    // ... and at the file's end
        {"\xC0\xB0", false, Encoding::cp932},     // an overlong form
        {"\xED\xA0\x80", false, Encoding::cp932}, // a surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(detectEncoding(c.start, c.cutShort), c.found) << testing::PrintToString(c.start);
}

} // namespace
