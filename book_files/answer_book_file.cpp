#include "book_files/answer_book_file.h"

#include "book_files/iconv_streams.h"
#include "book_files/output_file.h"

#include <cerrno>

namespace kalmoren {

namespace {

// Passes bytes on to `sink`, `first` before the first of them: a file that
// stops at its header leaves nothing on standard output, not even the BOM.
// The sink throws for bytes it cannot write, so its counts need no look.
class FirstBytesBuffer : public std::streambuf {
public:
    FirstBytesBuffer(DescriptorBuffer& sink, std::string_view first) : sink_(sink), first_(first) {}

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override
    {
        if (!first_.empty()) {
            sink_.sputn(first_.data(), std::streamsize(first_.size()));
            first_ = {};
        }
        return sink_.sputn(bytes, count);
    }
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
    int sync() override { return sink_.pubsync(); }

private:
    DescriptorBuffer& sink_;
    std::string_view first_;
};

} // namespace

BookUnreadable::BookUnreadable(const std::string& name, int error)
    : std::runtime_error("cannot read " + name), error_(error)
{
}

void openBook(std::filebuf& file, const std::string& path)
{
    errno = 0;
    if (!file.open(path, std::ios::in | std::ios::binary))
        throw BookUnreadable(path, errno);
}

BookSummary answerBookStream(std::streambuf& in, DescriptorBuffer& out,
                             const BookEncodings& encodings, const BookSettings& settings,
                             const BookProgress& progress)
{
    DecodingBuffer text(in, encodings.input);
    const auto onRow = [&](std::size_t rows) {
        if (progress)
            progress(rows, text.bytesTaken());
    };
    if (encodings.output == Encoding::utf8) {
        // So that a Japanese spreadsheet program opens it as UTF-8.
        FirstBytesBuffer withBom(out, utf8Bom);
        return answerBook(text, withBom, settings, onRow);
    }
    EncodingBuffer encoded(out, encodings.output);
    const BookSummary summary = answerBook(text, encoded, settings, onRow);
    encoded.pubsync();
    return summary;
}

BookSummary answerBookFile(const std::string& in, const std::string& out,
                           const BookEncodings& encodings, const BookSettings& settings,
                           const BookProgress& progress)
{
    std::filebuf book;
    openBook(book, in);
    OutputFile answer(out);
    const BookSummary summary =
        answerBookStream(book, answer.buffer(), encodings, settings, progress);
    answer.commit();
    return summary;
}

} // namespace kalmoren
