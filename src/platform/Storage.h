#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Log;

// The application's private storage folder. File names begin with a slash ("/lagoon.json") and
// are appended to the folder as they are. A write replaces the file atomically: the text goes to
// a temporary file in the same folder, which is flushed, synced and renamed over the old one, so a
// crash or a full disk never leaves a half-written file. Reads take regular files of at most
// kMaxDataFileBytes only.
class Storage {
public:
    // Opens (and if need be creates) the folder, and removes the temporary files that runs killed
    // in the middle of a write left behind.
    Storage(std::filesystem::path directory, Log& log);

    // $XDG_DATA_HOME/seishun, or ~/.local/share/seishun.
    [[nodiscard]] static std::filesystem::path defaultDirectory();

    [[nodiscard]] const std::filesystem::path& directory() const { return directory_; }
    [[nodiscard]] std::filesystem::path pathOf(std::string_view name) const;

    [[nodiscard]] bool exists(std::string_view name) const;
    // The whole file, or nothing (logged) when it is missing, is no regular file, is larger than
    // kMaxDataFileBytes or cannot be read.
    [[nodiscard]] std::optional<std::string> readText(std::string_view name) const;
    // False (logged) when the file could not be replaced; the old file is then intact. A text
    // longer than a read would take back is refused the same way.
    [[nodiscard]] bool writeText(std::string_view name, std::string_view text);
    // Writes that failed since the folder was opened, so that the game can tell the player.
    [[nodiscard]] std::size_t failedWrites() const;
    // Moves a file aside under a new, unused name; returns that name, or nothing on failure.
    std::optional<std::string> setAside(std::string_view name, std::string_view reason);

    // Tests inject failures: called with the stage ("open", "write", "sync", "rename", "folder
    // sync"); returning true makes that stage fail as a full disk would.
    using FaultInjector = std::function<bool(std::string_view stage)>;
    void setFaultInjector(FaultInjector injector) { fault_ = std::move(injector); }

private:
    [[nodiscard]] bool fails(std::string_view stage) const { return fault_ && fault_(stage); }
    void removeStaleTemporaries();
    void syncFolder(const std::filesystem::path& written);
    std::filesystem::path directory_;
    Log& log_;
    FaultInjector fault_;
    std::size_t failedWrites_ = 0;
};

} // namespace eng
