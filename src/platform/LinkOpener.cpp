#include "platform/LinkOpener.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

extern char** environ;

namespace eng {

namespace {

// Characters a link may hold: letters, digits and the URL punctuation that no shell acts on.
// The desktop's opener is itself a script that hands the link on to other programs, so
// anything a shell would read ($ ` ; & | < > ( ) quotes, backslash, spaces) is refused outright,
// as are characters outside ASCII (a web address carries them percent-encoded).
bool allowedInLink(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
    case '-': case '.': case '_': case '~': case ':': case '/': case '?': case '#':
    case '[': case ']': case '@': case '!': case '+': case ',': case '=': case '%':
        return true;
    default:
        return false;
    }
}

#ifndef __EMSCRIPTEN__
std::optional<std::string> findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr && *path != '\0' ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string dir = dirs.substr(start, end - start);
        if (!dir.empty()) {
            const std::string candidate = (std::filesystem::path(dir) / name).string();
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}
#endif

} // namespace

bool LinkOpener::isOpenable(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://")) {
        rest = url.substr(8);
    } else if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/' || url.size() > 2048) return false;
    for (unsigned char c : url) {
        if (!allowedInLink(c)) return false;
    }
    return true;
}

#ifdef __EMSCRIPTEN__
// In a browser the link opens in a new tab of the page's own browser, cut off from the game.
bool DesktopLinkOpener::open(std::string_view url) {
    if (!isOpenable(url)) return false;
    const std::string link(url);
    return EM_ASM_INT({ return window.open(UTF8ToString($0), "_blank", "noopener") !== undefined ? 1 : 0; }, link.c_str()) != 0;
}
#else
bool DesktopLinkOpener::open(std::string_view url) {
    if (!isOpenable(url)) return false;
    // Everything the child needs is made before forking: after fork() it only calls functions
    // that are safe there (another fork, dup2, setsid, execve, _exit).
    const auto program = findProgram("xdg-open");
    if (!program) return false;
    std::string path = *program;
    std::string argument(url);
    char* argv[] = {path.data(), argument.data(), nullptr};
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // The opener runs as a grandchild: its parent ends at once and is reaped below, and
        // the grandchild is adopted by init, so no zombie is left however long it runs.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::setsid();
            // Standard output belongs to the game (the runner prints there).
            const int devNull = ::open("/dev/null", O_RDWR);
            if (devNull >= 0) {
                ::dup2(devNull, STDIN_FILENO);
                ::dup2(devNull, STDOUT_FILENO);
            }
            ::execve(path.c_str(), argv, environ);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

} // namespace eng
