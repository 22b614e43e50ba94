#include "book_files/iconv_streams.h"

#include "books/csv_table.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <optional>
#include <stdexcept>

namespace kalmoren {

namespace {

constexpr std::size_t chunk = 1 << 16;

iconv_t opened(const char* to, const char* from)
{
    // No stand-in for a converter the C library lacks: the WebAssembly build's
    // (musl) knows Shift_JIS but not Windows' CP932, and reading or writing a
    // CP932 book through it would drop or star characters without a word.
    iconv_t converter = iconv_open(to, from);
    if (converter == iconv_t(-1))
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    return converter;
}

// `bytes` converted whole by `converter` from its first state; nothing when
// it refuses them.
std::optional<std::string> convertedWhole(void* converter, std::string_view bytes)
{
    std::string text(bytes.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* out = text.data();
    std::size_t outLeft = text.size();
    iconv(static_cast<iconv_t>(converter), nullptr, nullptr, nullptr, nullptr);
    if (iconv(static_cast<iconv_t>(converter), &in, &inLeft, &out, &outLeft) == std::size_t(-1))
        return std::nullopt;
    text.resize(text.size() - outLeft);
    return text;
}

std::size_t lineBreaks(const char* from, const char* to)
{
    return std::size_t(std::count(from, to, '\n'));
}

} // namespace

DecodingBuffer::DecodingBuffer(std::streambuf& source, std::optional<Encoding> encoding)
    : source_(source)
{
    if (encoding) {
        encoding_ = *encoding;
    } else {
        fill();
        encoding_ = detectEncoding(raw_, !sourceDone_);
    }
    converter_ = opened("UTF-8", encodingName(encoding_));
}

DecodingBuffer::~DecodingBuffer()
{
    if (converter_)
        iconv_close(static_cast<iconv_t>(converter_));
}

bool DecodingBuffer::fill()
{
    if (sourceDone_)
        return false;
    raw_.erase(0, rawStart_);
    rawStart_ = 0;
    const std::size_t kept = raw_.size();
    raw_.resize(kept + chunk);
    const auto got = source_.sgetn(raw_.data() + kept, std::streamsize(chunk));
    raw_.resize(kept + std::size_t(std::max<std::streamsize>(got, 0)));
    sourceDone_ = got <= 0;
    return !sourceDone_;
}

DecodingBuffer::int_type DecodingBuffer::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    text_.resize(chunk * 2);
    std::size_t made = 0;
    while (made == 0) {
        if (rawStart_ == raw_.size() && !fill())
            return traits_type::eof();
        char* in = raw_.data() + rawStart_;
        std::size_t inLeft = raw_.size() - rawStart_;
        char* out = text_.data();
        std::size_t outLeft = text_.size();
        const std::size_t done =
            iconv(static_cast<iconv_t>(converter_), &in, &inLeft, &out, &outLeft);
        const int error = done == std::size_t(-1) ? errno : 0;
        bytesTaken_ += std::size_t(in - (raw_.data() + rawStart_));
        rawStart_ = std::size_t(in - raw_.data());
        made = std::size_t(out - text_.data());
        line_ += lineEnds_.in({text_.data(), made});
        if (error == EILSEQ)
            throw CsvError(line_, unreadableBytesReason(encoding_));
        // A character cut by the end of what has been read: read on.
        if (error == EINVAL && made == 0 && !fill())
            throw CsvError(line_, cutCharacterReason());
    }
    char* begin = text_.data();
    if (!bomChecked_) {
        bomChecked_ = true;
        if (std::string_view(begin, made).starts_with(utf8Bom)) {
            begin += utf8Bom.size();
            made -= utf8Bom.size();
            if (made == 0)
                return underflow();
        }
    }
    setg(begin, begin, begin + made);
    return traits_type::to_int_type(*gptr());
}

EncodingBuffer::EncodingBuffer(std::streambuf& sink, Encoding encoding)
    : sink_(sink), converter_(opened(encodingName(encoding), "UTF-8"))
{
    if (encoding != Encoding::utf8)
        decoder_ = opened("UTF-8", encodingName(encoding));
    text_.resize(chunk);
    encoded_.resize(chunk * 2);
    setp(text_.data(), text_.data() + text_.size());
}

EncodingBuffer::~EncodingBuffer()
{
    iconv_close(static_cast<iconv_t>(converter_));
    if (decoder_)
        iconv_close(static_cast<iconv_t>(decoder_));
}

// CP932 as iconv writes it takes a few characters to their look-alikes: "¢"
// goes out as the bytes of "￠", "〜" as those of "～". A cell must come back
// as it was, so a character whose bytes read back as another is refused, as
// one the encoding lacks is.
std::string_view EncodingBuffer::changedCharacter(std::string_view text,
                                                  std::string_view bytes) const
{
    if (!decoder_ || convertedWhole(decoder_, bytes) == text)
        return {};
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        const std::string_view character = text.substr(start, end - start);
        const auto written = convertedWhole(converter_, character);
        if (!written || convertedWhole(decoder_, *written) != character)
            return character;
        start = end;
    }
    return text;
}

void EncodingBuffer::convert(bool all)
{
    char* in = pbase();
    std::size_t inLeft = std::size_t(pptr() - pbase());
    while (inLeft > 0) {
        char* out = encoded_.data();
        std::size_t outLeft = encoded_.size();
        const char* from = in;
        const std::size_t done =
            iconv(static_cast<iconv_t>(converter_), &in, &inLeft, &out, &outLeft);
        const int error = done == std::size_t(-1) ? errno : 0;
        const std::string_view bytes(encoded_.data(), std::size_t(out - encoded_.data()));
        if (const auto changed = changedCharacter({from, std::size_t(in - from)}, bytes);
            !changed.empty()) {
            line_ += lineBreaks(from, changed.data());
            throw CsvError(line_, unwritableReason(changed));
        }
        line_ += lineBreaks(from, in);
        // A sink that reports a failure by its count (not by throwing, as the
        // command's own output does) must not leave a file cut short.
        if (sink_.sputn(bytes.data(), std::streamsize(bytes.size())) !=
            std::streamsize(bytes.size()))
            throw std::runtime_error("the encoded text was not all written");
        if (error == EILSEQ) {
            const auto end = std::find_if(in + 1, in + inLeft, [](char c) {
                return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            });
            throw CsvError(line_, unwritableReason({in, std::size_t(end - in)}));
        }
        // Only a character cut by the buffer's end is left: it goes out
        // with the next buffer.
        if (error == EINVAL && !all)
            break;
        if (error == EINVAL)
            throw std::logic_error("text ends inside a UTF-8 character");
    }
    const std::size_t kept = inLeft;
    std::copy(in, in + kept, text_.data());
    setp(text_.data(), text_.data() + text_.size());
    pbump(int(kept));
}

EncodingBuffer::int_type EncodingBuffer::overflow(int_type c)
{
    convert(false);
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int EncodingBuffer::sync()
{
    convert(true);
    if (sink_.pubsync() != 0)
        throw std::runtime_error("the encoded text was not all written");
    return 0;
}

} // namespace kalmoren
