#include "platform/FileRead.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory, not a file";
    if (S_ISFIFO(mode)) return "a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    return "not a regular file";
}

std::string tooLarge(std::size_t limit) { return "larger than the " + std::to_string(limit) + " bytes a data file may hold"; }

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

FileRead readWholeFile(const std::filesystem::path& path, std::size_t limit) {
    FileRead result;
    // Non-blocking, so that opening a pipe for reading returns at once instead of waiting for a
    // writer; for a regular file the flag changes nothing.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.fd < 0) {
        result.missing = errno == ENOENT;
        result.fault = result.missing ? "missing" : std::strerror(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        result.fault = std::strerror(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.fault = kindOf(info.st_mode);
        return result;
    }
    if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > limit) {
        result.fault = tooLarge(limit);
        return result;
    }
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    // One byte more than the limit is asked for, to notice a file that grew past it.
    char probe = 0;
    for (;;) {
        char* into = got < text.size() ? text.data() + got : &probe;
        const std::size_t room = got < text.size() ? text.size() - got : 1;
        const ssize_t n = ::read(file.fd, into, room);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.fault = std::strerror(errno);
            return result;
        }
        if (n == 0) break;
        if (got >= text.size()) {
            if (text.size() + 1 > limit) {
                result.fault = tooLarge(limit);
                return result;
            }
            text.push_back(probe);
        }
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    result.text = std::move(text);
    return result;
}

} // namespace eng
