#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// The most a data file of the game (a save, the lifetime records, a conversation template) may
// hold. The largest real ones are a few kilobytes; the lifetime records grow by about 200 bytes
// per finished student, so this leaves room for thousands of them while a huge or endless file
// cannot eat the memory.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{2} * 1024 * 1024;

struct FileRead {
    std::optional<std::string> text;  // the whole file, when it could be read
    bool missing = false;             // there is nothing at the path
    std::string fault;                // why there is no text ("a directory, not a file", ...)
};

// Reads a whole regular file of at most `limit` bytes. A directory, a pipe, a device or a socket
// is refused without reading (a pipe never blocks the game), and so is a file longer than the
// limit, even one that grows while it is read.
[[nodiscard]] FileRead readWholeFile(const std::filesystem::path& path, std::size_t limit = kMaxDataFileBytes);

} // namespace eng
