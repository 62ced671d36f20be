/*
 * Reads, replaces and sets aside named files in one folder. The constructor creates the folder and
 * clears out temporaries whose writing process is gone; later calls turn a name into a path
 * through pathOf. A write goes through open, write, sync, close and rename, and a failure in any
 * of these takes one shared exit that counts it, logs it and deletes the temporary. Under
 * Emscripten the count of failed writes also includes the copies the browser side refused.
 */
#include "platform/Storage.h"

#include "platform/FileRead.h"
#include "platform/Log.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserStorage.h"
#endif

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp";

// The temporary file of a write by process `pid`: the file's own name followed by the mark and
// the pid, so that two runs on one folder never share one.
std::string temporaryOf(const std::string& path, long pid) { return path + std::string(kTemporaryMark) + std::to_string(pid); }

// The pid of a temporary file of ours ("lagoon.json.tmp4711"), if the name is one.
std::optional<long> writerOf(const std::string& fileName) {
    // The last mark counts, so a data file whose own name contains it still parses: "a.tmp.tmp12"
    // gives 12. A name with nothing before the mark is not one of ours.
    const auto mark = fileName.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return std::nullopt;
    const std::string digits = fileName.substr(mark + kTemporaryMark.size());
    // Nine digits stay below 1,000,000,000, which fits even a 32-bit long, so strtol cannot
    // overflow. The digit check also keeps out the signs and spaces that strtol would accept.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::strtol(digits.c_str(), nullptr, 10);
}

// Signal 0 delivers nothing and only tests whether the process exists. EPERM means it exists but
// belongs to another user. Pid 0 is ruled out first, because kill would take it as the caller's
// own process group.
bool processAlive(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

} // namespace

// A folder that cannot be created is logged, not thrown, so construction still succeeds. The log
// is held by reference and must outlive this object.
Storage::Storage(std::filesystem::path directory, Log& log) : directory_(std::move(directory)), log_(log) {
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    if (ec) {
        log_.error("cannot create the storage folder " + directory_.string() + ": " + ec.message());
        return;
    }
    removeStaleTemporaries();
}

void Storage::removeStaleTemporaries() {
    // A run killed between writing its temporary file and renaming it leaves the file behind; the
    // real file beside it is whole (old or new). Files of a run that is still going are kept.
    std::error_code ec;
    int removed = 0;
    // An error on opening or advancing ends the scan without throwing, so a folder that cannot be
    // listed only skips the cleaning.
    for (auto it = std::filesystem::directory_iterator(directory_, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto pid = writerOf(name);
        std::error_code typeError;
        // A pid may since have passed to an unrelated process; the file then stays until a later
        // start finds that pid free.
        if (!pid || *pid == ::getpid() || processAlive(*pid) || !it->is_regular_file(typeError)) continue;
        // False without an error means the file was already gone, perhaps cleared by another run,
        // so it is neither counted nor warned about.
        if (std::filesystem::remove(it->path(), typeError)) {
            ++removed;
        } else if (typeError) {
            log_.warning("cannot remove the stale temporary file " + it->path().string() + ": " + typeError.message());
        }
    }
    if (removed > 0) log_.info("removed " + std::to_string(removed) + " temporary files left by an interrupted run");
}

std::filesystem::path Storage::defaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "seishun";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "seishun";
    }
    // With both variables unset or empty, the folder depends on where the program was started.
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
    auto read = readWholeFile(path);
    if (!read.text) {
        log_.error("cannot read " + path.string() + ": " + (read.missing ? std::string("missing") : read.fault));
        return std::nullopt;
    }
    // read.text is a member of a local, so without the move the return would copy the whole text.
    return std::move(read.text);
}

bool Storage::writeText(std::string_view name, std::string_view text) {
    const auto path = pathOf(name);
    const std::string temp = temporaryOf(path.string(), ::getpid());
    struct stat before {};
    // Only the wording of a failure message depends on this. lstat looks at the entry itself, so a
    // link counts as present even when its target is gone.
    const bool hadFile = ::lstat(path.c_str(), &before) == 0;
    // Shared exit of the failing stages. Before the temporary exists, the unlink simply fails and
    // its result is ignored. Stages that hold the descriptor close it before coming here.
    auto fail = [&](const char* stage, const std::string& why) {
        ++failedWrites_;
        log_.error("cannot write " + path.string() + " (" + stage + "): " + why +
                   (hadFile ? "; the old file is kept" : "; no file was written"));
        ::unlink(temp.c_str());
        return false;
    };
    auto failErrno = [&](const char* stage, int error) { return fail(stage, std::strerror(error)); };
#ifdef __EMSCRIPTEN__
    if (web::storageRefused()) return fail("open", "the browser keeps no data for this page (a private window, or its storage turned off)");
#endif
    // Checked before anything is opened, so an oversized text leaves the old, readable file in
    // place.
    if (text.size() > kMaxDataFileBytes) {
        return fail("size", std::to_string(text.size()) + " bytes would be more than a read takes back");
    }
    if (fails("open")) return failErrno("open", ENOSPC);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failErrno("open", errno);
    std::size_t written = 0;
    // A write may take fewer bytes than offered: if 4,096 of 10,000 go first, the next round
    // offers the other 5,904. An interrupted call is repeated, and an empty text skips the loop
    // and gives an empty file.
    while (written < text.size()) {
        if (fails("write")) {
            ::close(fd);
            return failErrno("write", ENOSPC);
        }
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            // Saved at once, since the close below may change errno.
            const int error = errno;
            if (error == EINTR) continue;
            ::close(fd);
            return failErrno("write", error);
        }
        written += static_cast<std::size_t>(n);
    }
    if (fails("sync")) {
        ::close(fd);
        return failErrno("sync", EIO);
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the real
    // name pointing at incomplete contents.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return failErrno("sync", error);
    }
    // Some file systems report a delayed write error only on close, so this too has to succeed
    // before the old file is replaced.
    if (::close(fd) != 0) return failErrno("close", errno);
    if (fails("rename")) return failErrno("rename", EROFS);
    // Up to here the old file is untouched; this single step swaps in the new one.
    if (::rename(temp.c_str(), path.c_str()) != 0) return failErrno("rename", errno);
    syncFolder(path);
#ifdef __EMSCRIPTEN__
    web::keepWrites();
#endif
    return true;
}

std::size_t Storage::failedWrites() const {
#ifdef __EMSCRIPTEN__
    return failedWrites_ + web::refusedCopies();
#else
    return failedWrites_;
#endif
}

void Storage::syncFolder(const std::filesystem::path& written) {
    // Makes the rename itself durable. The new file is in place either way, so a failure here is
    // no failed write; it is told, since a power cut could still bring the old file back.
    int error = 0;
    const int dir = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        error = errno;
    } else if (fails("folder sync")) {
        error = EIO;
    } else if (::fsync(dir) != 0) {
        error = errno;
    }
    if (dir >= 0) ::close(dir);
    if (error != 0) {
        log_.warning("wrote " + written.string() + " but could not sync its folder (" + std::strerror(error) +
                     "): a power cut now could bring the old file back");
    }
}

// Takes the first free number from 1 to 999: if "/lagoon.json.unreadable-1" exists, the file
// becomes "/lagoon.json.unreadable-2".
std::optional<std::string> Storage::setAside(std::string_view name, std::string_view reason) {
    const auto path = pathOf(name);
    for (int n = 1; n < 1000; ++n) {
        const std::string asideName = std::string(name) + ".unreadable-" + std::to_string(n);
        const auto aside = pathOf(asideName);
        std::error_code ec;
        // The rename would silently replace an existing file, so taken names are skipped.
        // symlink_status makes a link with no target count as taken too.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
        std::filesystem::rename(path, aside, ec);
        if (ec) {
            log_.error("cannot set aside " + path.string() + ": " + ec.message());
            return std::nullopt;
        }
        log_.warning(path.string() + " " + std::string(reason) + "; kept as " + aside.string());
#ifdef __EMSCRIPTEN__
        web::keepWrites();
#endif
        return asideName;
    }
    return std::nullopt;
}

} // namespace eng
