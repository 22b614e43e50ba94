/*
 * Runs the command-line mode that answers a CSV book. parsed turns the arguments into Options;
 * runCsvCommand opens the named file or stdin and an output file or stdout; answered runs
 * answerBookStream with a Progress that rewrites one line on stderr. Failures become exit
 * statuses: 2 for a wrong command line, 1 for a refused book or failed output.
 */
#include "tools/csv_command.h"

#include "book_files/answer_book_file.h"
#include "book_files/output_file.h"
#include "books/csv_table.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace kalmoren {

namespace {

namespace fs = std::filesystem;

// Printed on stdout for -h and on stderr after a command-line error.
constexpr const char* usage =
    "usage: kalmoren-calc                  answers JSON Lines requests, one a line, on stdin\n"
    "       kalmoren-calc --csv [IN] [-o OUT] [--encoding ENC] [--output-encoding ENC]\n"
    "                     [--calc NAME] [--extra-column CAPTION]... [--replace-input]\n"
    "                                      answers every row of a spreadsheet's book\n"
    "  IN                      the book (comma- or tab-separated); none or -: stdin\n"
    "  -o OUT                  the answered book; none: stdout\n"
    "  --encoding ENC          IN's: utf-8, cp932, utf-16le or utf-16be (guessed if none)\n"
    "  --output-encoding ENC   OUT's: utf-8 (with a BOM, the default) or cp932\n"
    "  --calc NAME             couponYields, simpleDiscountYield, compoundDiscountYield,\n"
    "                          remainingPeriod, or the price for a target yield:\n"
    "                          couponPriceForYield, simpleDiscountPriceForYield or\n"
    "                          compoundDiscountPriceForYield (if none, the captions tell)\n"
    "  --extra-column CAPTION  carry that column as it is, though its caption holds an\n"
    "                          input's (旧税率); may be given again\n"
    "  --replace-input         let OUT be IN\n"
    "  -h, --help              show this\n"
    "exit status: 0 answered (also when some rows were not calculated), 1 a file refused\n"
    "or not written (one line says why), 2 a wrong command line\n";

struct Options {
    std::string in;  // empty: standard input
    std::string out; // empty: standard output
    BookEncodings encodings;
    BookSettings book;
    // Lets the output name the same file as the input.
    bool replaceInput = false;
    bool help = false;
};

// Throws std::invalid_argument for a command line it cannot follow.
Options parsed(const std::vector<std::string>& args)
{
    Options options;
    bool csv = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&]() -> const std::string& {
            // value() consumes the next argument by advancing i, so "-o --csv" sets the output to
            // "--csv" rather than reading it as an option.
            if (i + 1 == args.size())
                throw std::invalid_argument(arg + " needs a value");
            return args[++i];
        };
        // The answer is written in one of the two a Japanese spreadsheet
        // program opens by a double-click; a book may come in any of four.
        const auto encoding = [&](bool output) {
            const auto named = encodingLabelled(value());
            // Input may be any of four encodings; output only utf8 or cp932.
            if (!named || (output && *named != Encoding::utf8 && *named != Encoding::cp932))
                throw std::invalid_argument(arg + (output ? " takes utf-8 or cp932"
                                                          : " takes utf-8, cp932, utf-16le or "
                                                            "utf-16be"));
            return *named;
        };
        // --help returns at once, so later arguments go unchecked and --csv is not required.
        if (arg == "-h" || arg == "--help") {
            options.help = true;
            return options;
        }
        if (arg == "--csv")
            csv = true;
        else if (arg == "-o")
            options.out = value();
        else if (arg == "--encoding")
            options.encodings.input = encoding(false);
        else if (arg == "--output-encoding")
            options.encodings.output = encoding(true);
        else if (arg == "--calc")
            options.book.calculation = value();
        else if (arg == "--extra-column")
            options.book.extraColumns.push_back(value());
        else if (arg == "--replace-input")
            options.replaceInput = true;
        else if (arg.starts_with("-") && arg != "-")
            throw std::invalid_argument("unknown option " + arg);
        else if (options.in.empty())
            options.in = arg == "-" ? "" : arg;
        else
            throw std::invalid_argument("more than one input file");
    }
    if (!csv)
        throw std::invalid_argument("--csv is missing");
    std::error_code error;
    // Checked only when both are named files; with the error_code overload, an output that does
    // not exist yet is not equivalent, so a new file passes.
    if (!options.in.empty() && !options.out.empty() && !options.replaceInput &&
        fs::equivalent(options.in, options.out, error))
        throw std::invalid_argument("the output would replace the input; add --replace-input "
                                    "if that is meant");
    return options;
}

// Whether stderr is a terminal. Under Node.js, emscripten calls every
// standard stream a terminal, redirected or not: no progress there.
bool onTerminal()
{
#ifdef __EMSCRIPTEN__
    return false;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}

// "12,345行 8,200行/秒 残り約0:12", rewritten in place on a terminal.
class Progress {
public:
    explicit Progress(std::optional<std::uintmax_t> size) : size_(size), shown_(onTerminal()) {}

    void rowsDone(std::size_t rows, std::size_t bytesRead)
    {
        // Looks at the clock only every 1024th row, then prints at most twice a second.
        if (!shown_ || rows % 1024 != 0)
            return;
        const auto now = Clock::now();
        if (now - last_ < std::chrono::milliseconds(500))
            return;
        last_ = now;
        const double seconds = std::chrono::duration<double>(now - start_).count();
        std::fprintf(stderr, "\r%zu行  %.0f行/秒", rows, double(rows) / seconds);
        if (size_ && bytesRead > 0) {
            // Scales the elapsed time by the bytes still unread: 10 s elapsed with 100 of 400 MB
            // read gives 10 × (4 − 1) = 30 s, shown as "残り約0:30".
            const double left = seconds * (double(*size_) / double(bytesRead) - 1);
            std::fprintf(stderr, "  残り約%d:%02d", int(left) / 60, int(left) % 60);
        }
        // \r does not clear the line, so trailing blanks cover what is left of a longer earlier
        // line.
        std::fputs("   ", stderr);
    }

    void finish(const BookSummary& summary)
    {
        // Rows not calculated are all rows minus those with an OK status.
        if (shown_)
            std::fprintf(stderr, "\r%zu行: 計算 %zu行、計算せず %zu行          \n", summary.rows,
                         summary.calculated, summary.rows - summary.calculated);
    }

private:
    using Clock = std::chrono::steady_clock;
    std::optional<std::uintmax_t> size_;
    bool shown_;
    Clock::time_point start_ = Clock::now();
    // last_ starts at start_, so the first report waits at least 500 ms.
    Clock::time_point last_ = start_;
};

void answered(std::streambuf& in, std::optional<std::uintmax_t> size, DescriptorBuffer& out,
              const Options& options)
{
    Progress progress(size);
    const BookSummary summary =
        answerBookStream(in, out, options.encodings, options.book,
                         [&progress](std::size_t rows, std::size_t bytesRead) {
                             // Passes through the running row count and bytes read that
                             // answerBookStream reports.
                             progress.rowsDone(rows, bytesRead);
                         });
    progress.finish(summary);
}

} // namespace

int runCsvCommand(const std::vector<std::string>& args)
{
    Options options;
    try {
        options = parsed(args);
    } catch (const std::invalid_argument& e) {
        // A command line that cannot be followed prints the reason and the usage, with status 2.
        std::cerr << "kalmoren-calc: " << e.what() << '\n' << usage;
        return 2;
    }
    if (options.help) {
        // Asked for, the usage is the answer: one that cannot be written fails.
        if (!(std::cout << usage << std::flush)) {
            std::cerr << "kalmoren-calc: cannot write standard output\n";
            return 1;
        }
        return 0;
    }
    // "-" names stdin in error messages.
    const std::string inName = options.in.empty() ? "-" : options.in;
    try {
        std::filebuf file;
        std::streambuf* in = std::cin.rdbuf();
        std::optional<std::uintmax_t> size;
        if (!options.in.empty()) {
            openBook(file, options.in);
            std::error_code error;
            // A size is known only for a regular file; a pipe or stdin has none, so no remaining
            // time is shown.
            if (fs::is_regular_file(options.in, error))
                size = fs::file_size(options.in, error);
            in = &file;
        }
        reportClosedPipes();
        if (options.out.empty()) {
            DescriptorBuffer out(STDOUT_FILENO, "standard output");
            answered(*in, size, out, options);
            // Closed inside the try, so an OutputError it raises is still caught below.
            out.close();
        } else {
            OutputFile out(options.out);
            answered(*in, size, out.buffer(), options);
            // Committed only after the whole book was answered; an exception skips it.
            out.commit();
        }
    } catch (const CsvError& e) {
        // A progress line may stand on a terminal; the reason gets a line of its own.
        if (onTerminal())
            std::cerr << '\n';
        // A CsvError carries the book's line, giving messages such as "kalmoren-calc: -:1: ...".
        std::cerr << "kalmoren-calc: " + inName + ":" << e.line() << ": " << e.what() << '\n';
        return 1;
    } catch (const OutputError& e) {
        if (onTerminal())
            std::cerr << '\n';
        std::cerr << "kalmoren-calc: " << e.what() << '\n';
        return 1;
    } catch (const std::invalid_argument& e) {
        std::cerr << "kalmoren-calc: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "kalmoren-calc: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace kalmoren
