#include "platform/Storage.h"

#include "platform/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace eng {

Storage::Storage(std::filesystem::path directory, Log& log) : directory_(std::move(directory)), log_(log) {
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    if (ec) {
        log_.error("cannot create the storage folder " + directory_.string() + ": " + ec.message());
    }
}

std::filesystem::path Storage::defaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "seishun";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "seishun";
    }
    return std::filesystem::current_path() / "seishun-data";
}

std::filesystem::path Storage::pathOf(std::string_view name) const {
    // The names are fixed by the game and begin with a slash; they are joined as text.
    return std::filesystem::path(directory_.string() + std::string(name));
}

bool Storage::exists(std::string_view name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(pathOf(name), ec);
}

std::optional<std::string> Storage::readText(std::string_view name) const {
    const auto path = pathOf(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log_.error("cannot read " + path.string() + ": missing or unreadable");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        log_.error("cannot read " + path.string() + ": read error");
        return std::nullopt;
    }
    return text.str();
}

bool Storage::writeText(std::string_view name, std::string_view text) {
    const auto path = pathOf(name);
    const std::string temp = path.string() + ".tmp" + std::to_string(::getpid());
    auto fail = [&](const char* stage, int error) {
        log_.error("cannot write " + path.string() + " (" + stage + "): " + std::strerror(error) +
                   "; the old file is kept");
        ::unlink(temp.c_str());
        return false;
    };
    if (fails("open")) return fail("open", ENOSPC);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open", errno);
    std::size_t written = 0;
    while (written < text.size()) {
        if (fails("write")) {
            ::close(fd);
            return fail("write", ENOSPC);
        }
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            const int error = errno;
            if (error == EINTR) continue;
            ::close(fd);
            return fail("write", error);
        }
        written += static_cast<std::size_t>(n);
    }
    if (fails("sync")) {
        ::close(fd);
        return fail("sync", EIO);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fail("sync", error);
    }
    if (::close(fd) != 0) return fail("close", errno);
    if (fails("rename")) return fail("rename", EROFS);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", errno);
    // Make the rename itself durable.
    if (const int dir = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::string> Storage::setAside(std::string_view name, std::string_view reason) {
    const auto path = pathOf(name);
    for (int n = 1; n < 1000; ++n) {
        const std::string asideName = std::string(name) + ".unreadable-" + std::to_string(n);
        const auto aside = pathOf(asideName);
        std::error_code ec;
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(path, aside, ec);
        if (ec) {
            log_.error("cannot set aside " + path.string() + ": " + ec.message());
            return std::nullopt;
        }
        log_.warning(path.string() + " " + std::string(reason) + "; kept as " + aside.string());
        return asideName;
    }
    return std::nullopt;
}

} // namespace eng
