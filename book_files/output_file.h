#pragma once

#include "book_files/descriptor_buffer.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kalmoren {

// The file that `-o PATH` names, which ends up holding the whole answer or
// what it held before, never a part:
// - a regular file, or none yet: the answer goes to a temporary beside it,
//   made with O_EXCL as ".NAME.kalmoren-XXXXXX" (NAME cut to 100 bytes),
//   with the file's mode and group (a new one's: 0666 less the umask), and
//   commit() syncs it and renames it over the file. A run that stops first,
//   by an error or by SIGINT, SIGTERM or SIGHUP, removes the temporary.
// - a symbolic link: the same for the file it leads to; the link stays.
// - a device or a FIFO: written in place, as a shell's `>` writes it.
// Every failure throws OutputError naming PATH as given.
class OutputFile {
public:
    explicit OutputFile(const std::string& path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    DescriptorBuffer& buffer() { return *buffer_; }
    void commit();

private:
    void openBeside(const std::filesystem::path& directory, const std::string& fileName);

    std::string name_;
    std::filesystem::path target_;
    std::string temporary_; // empty when written in place, or once renamed
    std::optional<DescriptorBuffer> buffer_;
};

} // namespace kalmoren
