#include "books/answer_book.h"
#include "books/csv_table.h"
#include "books/date_cell.h"
#include "page_rules/bond_pages.h"
#include "page_rules/remaining_period_page.h"
#include "book_files/iconv_streams.h"

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace {

using namespace kalmoren;

constexpr int rows = 20000;

// A book as a desk keeps it: a name and a code beside each calculation's
// cells, every value one the fields take.
std::string book(int calculation)
{
    std::mt19937 random(42);
    const auto price = [&](int low, int spread) {
        return std::to_string(low + int(random() % unsigned(spread))) + "." +
               std::to_string(random() % 10);
    };
    const char* headers[] = {
        "銘柄,コード,クーポン,購入価格,売却価格,残存期間,税率",
        "銘柄,コード,購入価格,売却価格,日数,税率",
        "銘柄,コード,購入価格,売却価格,残存期間,税率",
        "銘柄,コード,計算開始日,満期償還日",
    };
    std::string text = std::string(headers[calculation]) + "\r\n";
    for (int row = 0; row < rows; ++row) {
        text += "\"第" + std::to_string(row) + "回 国債\"," + std::to_string(1000 + row) + ",";
        switch (calculation) {
        case 0:
            text += price(1, 3) + "," + price(95, 10) + ",100," + price(1, 19) + ",20.315";
            break;
        case 1:
            text += price(9500, 400) + ",10000," + std::to_string(1 + random() % 365) + ",20";
            break;
        case 2:
            text += price(8000, 1900) + ",10000," + price(1, 4) + ",20.315";
            break;
        default:
            text += "令和" + std::to_string(1 + random() % 8) + "年3月21日,2031-" +
                    std::to_string(1 + random() % 12) + "-" + std::to_string(1 + random() % 28);
        }
        text += "\r\n";
    }
    return text;
}

// The book read in place and the answer counted, not kept, as when it goes
// to a file: no copying of the whole text into the timings.
class TextBuffer : public std::streambuf {
public:
    explicit TextBuffer(const std::string& text)
    {
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }
};

class CountingBuffer : public std::streambuf {
public:
    std::size_t count = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        count += std::size_t(n);
        return n;
    }
    int_type overflow(int_type c) override
    {
        ++count;
        return traits_type::not_eof(c);
    }
};

// The floor: the same file through the reader and the writer, unchanged.
void copied(std::streambuf& in, std::streambuf& out)
{
    const std::string first = takeFirstRow(in);
    std::stringbuf header(first);
    CsvReader headerReader(header, ',');
    CsvRow row;
    headerReader.next(row);
    std::string line = row.raw + "\r\n";
    out.sputn(line.data(), std::streamsize(line.size()));
    CsvReader reader(in, ',', 2);
    while (reader.next(row)) {
        line = row.raw;
        line += "\r\n";
        out.sputn(line.data(), std::streamsize(line.size()));
    }
}

// The book as a Japanese spreadsheet program saves it: CP932.
std::string inCp932(const std::string& text)
{
    iconv_t converter = iconv_open("CP932", "UTF-8");
    std::string bytes(text.size(), '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* out = bytes.data();
    std::size_t outLeft = bytes.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    bytes.resize(bytes.size() - outLeft);
    return bytes;
}

// In memory, the UTF-8 book through the reader and writer alone; `saved`, the
// CP932 file as `kalmoren-calc --csv` reads it, decoded by iconv.
template <bool answer, bool saved = false> void run(benchmark::State& state)
{
    const std::string text = book(int(state.range(0)));
    const std::string file = saved ? inCp932(text) : text;
    for (auto _ : state) {
        TextBuffer bytes(file);
        std::optional<DecodingBuffer> decoded;
        if (saved)
            decoded.emplace(bytes, Encoding::cp932);
        std::streambuf& in = saved ? static_cast<std::streambuf&>(*decoded) : bytes;
        CountingBuffer out;
        if (answer)
            answerBook(in, out);
        else
            copied(in, out);
        benchmark::DoNotOptimize(out.count);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// The pages' runs alone on the book's cells, read beforehand: what answering
// costs beyond the floor at the least.
void pagesAlone(benchmark::State& state)
{
    const int calculation = int(state.range(0));
    const std::string text = book(calculation);
    std::stringbuf in(text);
    CsvReader reader(in, ',');
    std::vector<std::vector<std::string>> cells;
    for (CsvRow row; reader.next(row);)
        cells.push_back(row.cells);
    cells.erase(cells.begin());
    for (auto _ : state) {
        for (const auto& c : cells) {
            switch (calculation) {
            case 0:
                benchmark::DoNotOptimize(runCouponPage({c[2], c[3], c[4], c[5], c[6]}));
                break;
            case 1:
                benchmark::DoNotOptimize(runShortDiscountPage(
                    {.purchasePrice = c[2], .taxRate = c[5], .salePrice = c[3], .period = c[4]}));
                break;
            case 2:
                benchmark::DoNotOptimize(runLongDiscountPage(
                    {.purchasePrice = c[2], .taxRate = c[5], .salePrice = c[3], .period = c[4]}));
                break;
            default:
                benchmark::DoNotOptimize(
                    runRemainingPeriodPage({readDateCell(c[2]).date, readDateCell(c[3]).date}));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// 0 coupon yields, 1 simple discount yield, 2 compound discount yield,
// 3 remaining period.
BENCHMARK(run<false>)->Name("copy")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(run<true>)->Name("answer")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(pagesAlone)->Name("pages")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(run<false, true>)->Name("copy-cp932")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(run<true, true>)->Name("answer-cp932")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
