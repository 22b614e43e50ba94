#pragma once

#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

namespace kalmoren {

// An output that refused bytes: "cannot write NAME: REASON", NAME as the
// trader gave it (or "standard output") and REASON the system's.
class OutputError : public std::runtime_error {
public:
    OutputError(const std::string& name, int error);

    // The system's errno, for a front end that says the reason in its own words.
    int error() const { return error_; }

private:
    int error_;
};

// Bytes to an open file descriptor, which it then owns, a buffer at a time.
// Every write(2) is checked and a refusal (a full disk, a closed pipe, a file
// size limit) throws OutputError at once, from sputn, overflow or pubsync
// alike: the buffers in between and answerBook need not look at what sputn
// returns. close() is checked too; the destructor closes unchecked, after
// sending what is still held as std::cout would (the rows before a line that
// is no table) unless a write has failed already.
class DescriptorBuffer : public std::streambuf {
public:
    DescriptorBuffer(int descriptor, std::string name);
    ~DescriptorBuffer() override;
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    int descriptor() const { return descriptor_; }
    // Writes what is held, then close(2).
    void close();

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    void writeHeld();
    void writeAll(const char* bytes, std::size_t count);

    int descriptor_;
    std::string name_;
    std::vector<char> held_;
    bool failed_ = false;
};

// A reader that goes away (`| head`) then makes write(2) fail with EPIPE,
// reported as any other refusal, instead of ending the run without a word.
void reportClosedPipes();

} // namespace kalmoren
