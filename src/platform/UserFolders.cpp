/*
 * Finds the pictures folder from the user-dirs.dirs file, falling back to "Pictures" under the
 * home folder. The overload with a parameter does the work and reads variables only through the
 * given function; the other passes it the process environment.
 */
#include "platform/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace eng {

namespace {

// A value of user-dirs.dirs: "$HOME/Pictures" or "/abs/path", in double quotes. Anything else
// (another variable, a relative path) is not trusted.
std::optional<std::filesystem::path> dirsValue(std::string_view value, const std::filesystem::path& home) {
    // The size check keeps a lone quote from serving as both the opening and the closing one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    value = value.substr(1, value.size() - 2);
    constexpr std::string_view kHome = "$HOME";
    if (value.starts_with(kHome)) {
        value.remove_prefix(kHome.size());
        if (value.empty()) return home;
        // Rejects names that merely begin the same way, such as "$HOMEWORK/x".
        if (value.front() != '/') return std::nullopt;
        // The slash is dropped because joining an absolute path would replace home.
        return home / std::filesystem::path(value.substr(1));
    }
    if (value.starts_with('/')) return std::filesystem::path(value);
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> picturesDirectory(const Environment& environment) {
    const auto home = environment("HOME");
    if (!home || home->empty()) return std::nullopt;
    const std::filesystem::path homePath(*home);
    const auto configHome = environment("XDG_CONFIG_HOME");
    const std::filesystem::path config =
        configHome && !configHome->empty() ? std::filesystem::path(*configHome) : homePath / ".config";
    // If the file cannot be opened, the loop below reads no line and the default is returned.
    std::ifstream dirs(config / "user-dirs.dirs");
    std::string line;
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    while (std::getline(dirs, line)) {
        std::string_view view(line);
        if (!view.starts_with(kKey)) continue;
        view.remove_prefix(kKey.size());
        while (!view.empty() && (view.back() == ' ' || view.back() == '\r')) view.remove_suffix(1);
        // An unusable value does not end the search; the first usable line wins.
        if (auto path = dirsValue(view, homePath)) return path;
    }
    return homePath / "Pictures";
}

std::optional<std::filesystem::path> picturesDirectory() {
    return picturesDirectory([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    });
}

} // namespace eng
