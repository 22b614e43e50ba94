#include "book_files/descriptor_buffer.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace kalmoren {

namespace {

constexpr std::size_t capacity = 1 << 16;

} // namespace

OutputError::OutputError(const std::string& name, int error)
    : std::runtime_error("cannot write " + name + ": " + std::strerror(error)), error_(error)
{
}

DescriptorBuffer::DescriptorBuffer(int descriptor, std::string name)
    : descriptor_(descriptor), name_(std::move(name)), held_(capacity)
{
    setp(held_.data(), held_.data() + held_.size());
}

DescriptorBuffer::~DescriptorBuffer()
{
    if (descriptor_ < 0)
        return;
    try {
        if (!failed_)
            writeHeld();
    } catch (const OutputError&) {
        // The run is stopping for another reason already, which is the one to tell.
    }
    ::close(descriptor_);
}

void DescriptorBuffer::writeAll(const char* bytes, std::size_t count)
{
    while (count > 0) {
        const ssize_t written = ::write(descriptor_, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            failed_ = true;
            // write(2) gives 0 for a nonzero count only on a device that takes nothing.
            throw OutputError(name_, written < 0 ? errno : EIO);
        }
        bytes += written;
        count -= std::size_t(written);
    }
}

void DescriptorBuffer::writeHeld()
{
    const std::size_t count = std::size_t(pptr() - pbase());
    setp(held_.data(), held_.data() + held_.size());
    writeAll(held_.data(), count);
}

std::streamsize DescriptorBuffer::xsputn(const char* bytes, std::streamsize count)
{
    const auto size = std::size_t(count);
    if (size > std::size_t(epptr() - pptr())) {
        writeHeld();
        // A row longer than the buffer goes out as it is.
        if (size >= held_.size()) {
            writeAll(bytes, size);
            return count;
        }
    }
    std::memcpy(pptr(), bytes, size);
    pbump(int(size));
    return count;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c)
{
    writeHeld();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DescriptorBuffer::sync()
{
    writeHeld();
    return 0;
}

void DescriptorBuffer::close()
{
    writeHeld();
    const int descriptor = descriptor_;
    descriptor_ = -1;
    // On Linux an interrupted close has closed the descriptor all the same.
    if (::close(descriptor) != 0 && errno != EINTR) {
        failed_ = true;
        throw OutputError(name_, errno);
    }
}

void reportClosedPipes()
{
#ifndef __EMSCRIPTEN__
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

} // namespace kalmoren
