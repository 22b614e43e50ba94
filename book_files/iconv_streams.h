#pragma once

#include "books/csv_table.h"
#include "books/text_encoding.h"

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>

// Files in either encoding as UTF-8 and back, by the system's iconv, a buffer
// at a time, so that a book of any length takes the same memory.
namespace kalmoren {

// Reads `source` as UTF-8 text: decoded from `encoding`, or from the one
// detectEncoding finds at its start, its BOM dropped. Bytes that are no
// text of that encoding throw CsvError with their line, counted in the text
// as the reader counts it (a UTF-16 line break is two bytes).
class DecodingBuffer : public std::streambuf {
public:
    DecodingBuffer(std::streambuf& source, std::optional<Encoding> encoding);
    ~DecodingBuffer() override;
    DecodingBuffer(const DecodingBuffer&) = delete;
    DecodingBuffer& operator=(const DecodingBuffer&) = delete;

    Encoding encoding() const { return encoding_; }
    // How many bytes of the source it has taken so far.
    std::size_t bytesTaken() const { return bytesTaken_; }

protected:
    int_type underflow() override;

private:
    bool fill(); // reads more of the source; false at its end

    std::streambuf& source_;
    Encoding encoding_ = Encoding::utf8;
    void* converter_ = nullptr;
    std::string raw_; // source bytes not yet decoded, from rawStart_
    std::size_t rawStart_ = 0;
    bool sourceDone_ = false;
    bool bomChecked_ = false;
    std::string text_; // decoded
    std::size_t bytesTaken_ = 0;
    std::size_t line_ = 1; // of the first byte not yet decoded
    LineCounter lineEnds_;
};

// Writes UTF-8 text to `sink` in `encoding`. A character the encoding cannot
// hold, or would write as another, throws CsvError with the line of the output it stands on.
// pubsync() writes what is still held. A sink that takes fewer bytes than it
// is given, or fails its sync, makes it throw std::runtime_error.
class EncodingBuffer : public std::streambuf {
public:
    EncodingBuffer(std::streambuf& sink, Encoding encoding);
    ~EncodingBuffer() override;
    EncodingBuffer(const EncodingBuffer&) = delete;
    EncodingBuffer& operator=(const EncodingBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    void convert(bool all);
    std::string_view changedCharacter(std::string_view text, std::string_view bytes) const;

    std::streambuf& sink_;
    void* converter_ = nullptr;
    void* decoder_ = nullptr; // the way back, where it may differ
    std::string text_;
    std::string encoded_;
    std::size_t line_ = 1;
};

} // namespace kalmoren
