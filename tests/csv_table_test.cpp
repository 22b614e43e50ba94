/*
 * Checks the CSV layer under the book answerer. CsvReader turns bytes into rows, each with its
 * cells, its raw text without the line end, and the line it starts on, and it throws CsvError at
 * the line of the fault. LineCounter counts line ends across pieces of input. takeFirstRow,
 * guessSeparator and ReplayBuffer read the header first, choose between comma and tab, then give
 * the header back ahead of the rest. appendCell writes cells, and detectEncoding chooses the text
 * encoding from a file's first bytes.
 */
#include "books/csv_table.h"
#include "books/text_encoding.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

using namespace kalmoren;

namespace {

using Cells = std::vector<std::string>;

// Three vectors kept in step, one entry per row read.
struct ReadTable {
    std::vector<Cells> cells;
    std::vector<std::string> raws;
    std::vector<std::size_t> lines;
};

// Reads rows until next reports none left; a CsvError from the reader passes to the caller.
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

// LF, CRLF and a lone CR each end a row. A quote opens a quoted cell only as the cell's first
// character, so " \"b\"" keeps its blank and quotes. An empty line is one empty cell, not zero
// cells.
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
        {"CR rows, as an older Mac saves them",
         "a,b\rc,d\r",
         ',',
         {{"a", "b"}, {"c", "d"}},
         {"a,b", "c,d"}},
        {"a stray CR among CRLF rows ends its line",
         "a,b\r\nc\rd,e\r\n",
         ',',
         {{"a", "b"}, {"c"}, {"d", "e"}},
         {"a,b", "c", "d,e"}},
        {"an empty line between CRs", "a\r\rb", ',', {{"a"}, {""}, {"b"}}, {"a", "", "b"}},
        {"CR and CRLF inside quotes kept as they came",
         "\"x\ry\",\"z\r\n\"\r",
         ',',
         {{"x\ry", "z\r\n"}},
         {"\"x\ry\",\"z\r\n\""}},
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

TEST(CsvReader, CountsCrLfAndCrlfAsOneLineEndEachInsideQuotedCellsToo)
{
    EXPECT_EQ(readAll("h\r\n\"a\r\nb\nc\",d\r\ne\r\n", ',').lines,
              (std::vector<std::size_t>{1, 2, 5}));
    EXPECT_EQ(readAll("h\r\"a\rb\r\nc\nd\",e\rf\n", ',').lines,
              (std::vector<std::size_t>{1, 2, 6}));
}

// in() returns the line ends a piece adds. A CR is counted when seen, and a pending CR makes an LF
// at the start of the next piece, even after an empty piece, count for nothing, so {"a\r", "\nb"}
// gives 1 and {"\r", "\r"} gives 2.
TEST(LineCounter, CountsACrlfSplitBetweenPiecesOnce)
{
    const struct {
        std::vector<std::string> pieces;
        std::size_t ends;
    } cases[] = {
        {{"a\nb\rc\r\nd"}, 3}, {{"a\r", "\nb"}, 1},    {{"\r", "\r"}, 2},
        {{"\n\r\n"}, 2},       {{"a\r", "", "\n"}, 1}, {{"no end"}, 0},
    };
    for (const auto& c : cases) {
        LineCounter lineEnds;
        std::size_t ends = 0;
        for (const auto& piece : c.pieces)
            ends += lineEnds.in(piece);
        EXPECT_EQ(ends, c.ends) << testing::PrintToString(c.pieces);
    }
}

// An unclosed quote is reported at the line it opens on, not at the end of the file; text after a
// closing quote is reported at its own line.
TEST(CsvReader, RefusesWhatNoSpreadsheetWritesWithItsLine)
{
    const struct {
        const char* name;
        std::string bytes;
        std::size_t line;
    } cases[] = {
        {"unclosed quote: the line it opens on", "a,b\r\nc,\"d\r\ne\r\n", 2},
        {"text after a closing quote", "a\n\"b\"c,d\n", 2},
        {"unclosed quote among CR lines", "a\rb\r\"c\rd\r", 3},
        {"text after a closing quote on a CR line", "a\rb\r\"c\"d\r", 3},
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

// After each row, rowEndedByLineBreak tells whether a line break or the end of the file closed it;
// here only the last row has no break.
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

// Before the separator is known, a quote opens a quoted part only where
// either separator would start a cell, as the reader opens one.
TEST(CsvTable, FirstRowAndSeparatorGuessedByTheReadersQuoteRule)
{
    // Separator trace: in "12\"3\t4\t5,6" the quote is mid-cell, so two tabs beat one comma. In
    // the quoted caption the two tabs do not count, and two commas decide. A single caption with
    // neither separator gives ','.
    const struct {
        const char* name;
        std::string bytes;
        std::string firstRow;
        char separator;
    } cases[] = {
        {"a line break inside quotes", "\"a\nb\",c\r\nd\r\n", "\"a\nb\",c\r\n", ','},
        {"a quote inside a caption is a character", "a\"b,クーポン,購入価格\r\n\"x\ty\r\n",
         "a\"b,クーポン,購入価格\r\n", ','},
        {"doubled quotes stay inside", "\"a\"\"\nb\",c\nd", "\"a\"\"\nb\",c\n", ','},
        {"a quote after a tab opens", "x\t\"a\nb\"\ty\nz", "x\t\"a\nb\"\ty\n", '\t'},
        {"a CR ends it", "a,b\rc,d\r", "a,b\r", ','},
        {"tabs beyond a literal quote counted", "12\"3\t4\t5,6\n", "12\"3\t4\t5,6\n", '\t'},
        {"tabs inside a quoted caption not counted", "銘柄,\"a\tb\tc\",購入価格\r\n",
         "銘柄,\"a\tb\tc\",購入価格\r\n", ','},
        {"a copy from a spreadsheet", "銘柄\tクーポン\t購入価格\r\n",
         "銘柄\tクーポン\t購入価格\r\n", '\t'},
        {"one caption", "one", "one", ','},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::stringbuf in(c.bytes);
        // takeFirstRow returns the first row with its line end, reading across line breaks inside
        // quotes.
        EXPECT_EQ(takeFirstRow(in), c.firstRow);
        EXPECT_EQ(guessSeparator(c.firstRow), c.separator);
        // The first row is given back, and the rest of the file after it.
        ReplayBuffer replayed(c.firstRow, in);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(&replayed), {}), c.bytes);
    }
}

// A cell is quoted only when it holds the separator, a quote or a line break, with quotes doubled
// inside: "1,825" stays bare under tabs and empty stays empty.
TEST(CsvTable, WrittenCells)
{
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

// A BOM decides first. Without one, NUL bytes at odd or even places mean UTF-16 LE or BE, while a
// single NUL does not. Otherwise the cases show valid multi-byte UTF-8 before the first fault
// keeping UTF-8, while a fault after ASCII alone, an overlong form or a surrogate gives CP932.
// cutShort says reading stopped before the file's end, so a character cut at the very end counts
// as unfinished, not as a fault.
TEST(DetectEncoding, BomThenNulBytesThenUtf8UpToItsFirstFaultElseCp932)
{
    const struct {
        std::string start;
        bool cutShort;
        Encoding found;
    } cases[] = {
        {"\xEF\xBB\xBF\x83\x4E", false, Encoding::utf8}, // a BOM decides
        {"\xFF\xFE\x4A\x92", false, Encoding::utf16le},  // 銘 after the BOM
        {"\xFE\xFF\x92\x4A", false, Encoding::utf16be},
        {std::string("a\0,\0b\0", 6), false, Encoding::utf16le}, // no BOM, NULs at odd places
        {std::string("\0a\0,\0b", 6), false, Encoding::utf16be},
        {std::string("a,b,c,d,e,f,g,h,i\0", 18), false, Encoding::utf8}, // one NUL is no UTF-16
        {"クーポン,購入価格", false, Encoding::utf8},
        {"a,b\r\n", false, Encoding::utf8},
        {"\x83\x4E\x81\x5B\x83\x7C\x83\x93", false, Encoding::cp932}, // クーポン in CP932
        {"\x8D\x77\x93\xFC", false, Encoding::cp932},                 // 購入
        // A bad byte on line 3 of a UTF-8 file is its fault, not CP932's.
        {"クーポン,購入価格\r\n2.0,98.5\r\n1\x81", false, Encoding::utf8},
        {"a,b\r\nc\x81", false, Encoding::cp932},
        // "ﾃｽ" in CP932 is "ý" in UTF-8: two bytes tell nothing.
        {"\xC3\xBD\xC4\x96\xC1", false, Encoding::cp932},
        {"a\xE3\x82", true, Encoding::utf8},      // a character cut where reading stopped
        {"a\xE3\x82", false, Encoding::cp932},    // ... and at the file's end
        {"銘柄\xE3\x82", false, Encoding::utf8},  // ... after Japanese: a UTF-8 file cut short
        {"\xC0\xB0", false, Encoding::cp932},     // an overlong form
        {"\xED\xA0\x80", false, Encoding::cp932}, // a surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(detectEncoding(c.start, c.cutShort), c.found) << testing::PrintToString(c.start);
}

// Lines as traders' books hold them, in UTF-8 and as `iconv -t CP932` writes
// them: half-width katakana, full-width digits and signs, level-2 kanji.
TEST(DetectEncoding, TellsRealTextsInEitherEncoding)
{
    const struct {
        std::string utf8;
        std::string cp932;
    } texts[] = {
        {"銘柄,コード,クーポン,購入価格,売却価格,残存期間,税率",
         "\x96\xC1\x95\xBF,\x83R\x81[\x83h,\x83N\x81[\x83|\x83\x93,\x8Dw\x93\xFC\x89\xBF\x8Ai,"
         "\x94\x84\x8Bp\x89\xBF\x8Ai,\x8E"
         "c\x91\xB6\x8A\xFA\x8A\xD4,\x90\xC5\x97\xA6"},
        {"第５回 利付国債（１０年）,0012,2.0",
         "\x91\xE6\x82T\x89\xF1 \x97\x98\x95t\x8D\x91\x8D\xC2\x81i\x82P\x82O\x94N\x81j,0012,2.0"},
        {"ﾄﾖﾀｼﾞﾄﾞｳｼｬ ｼｬｻｲ,2.0,98.5",
         "\xC4\xD6\xC0\xBC\xDE\xC4\xDE\xB3\xBC\xAC \xBC\xAC\xBB\xB2,2.0,98.5"},
        {"ﾃｽﾄ銘柄,1.5", "\xC3\xBD\xC4\x96\xC1\x95\xBF,1.5"},
        {"平成19年3月20日,東京都債　～　〒100-0001",
         "\x95\xBD\x90\xAC"
         "19\x94N3\x8C\x8E"
         "20\x93\xFA,\x93\x8C\x8B\x9E\x93s\x8D\xC2\x81@\x81`\x81@\x81\xA7"
         "100-0001"},
        {"ｶﾌﾞｼｷｶﾞｲｼｬ瑕疵担保,Ｎｏ．１",
         "\xB6\xCC\xDE\xBC\xB7\xB6\xDE\xB2\xBC\xAC\xE0\xEA\xE1r\x92S\x95\xDB,\x82m\x82\x8F\x81"
         "D\x82P"},
    };
    // Each text must be told in both encodings: CP932 alone and doubled with reading cut short,
    // UTF-8 alone, and a UTF-8 line followed by a CP932 one.
    for (const auto& text : texts) {
        SCOPED_TRACE(text.utf8);
        EXPECT_EQ(detectEncoding(text.cp932, false), Encoding::cp932);
        EXPECT_EQ(detectEncoding(text.cp932 + "\r\n" + text.cp932, true), Encoding::cp932);
        EXPECT_EQ(detectEncoding(text.utf8, false), Encoding::utf8);
        // A UTF-8 line, then a fault: the file is UTF-8 with a bad line.
        EXPECT_EQ(detectEncoding(text.utf8 + "\r\n" + text.cp932, false), Encoding::utf8);
    }
}

} // namespace
