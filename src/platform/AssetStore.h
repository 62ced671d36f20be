#pragma once

#include "platform/Geometry.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Log;

// Assets by name. A name such as "ALLConversation/General/Studied" or "NewConv/Kamo" resolves to
// a file below one of the roots (a mods or fixtures folder first, then the game's own assets).
// Names come partly from save files and templates, so a name that is absolute, holds "..", a
// backslash or a NUL, or resolves outside its root through a link loads nothing and is logged.
class AssetStore {
public:
    AssetStore(std::vector<std::filesystem::path> roots, Log& log);

    [[nodiscard]] const std::vector<std::filesystem::path>& roots() const { return roots_; }

    // The file for name + extension (".png", ".json", ".ogg"), or nothing. A refused name is
    // logged once per call; a plainly missing file is not logged here (callers say what failed).
    // Each name is looked up once: assets do not change while the game runs, and the answer kept
    // is the real path already checked to lie inside its root, so a link changed later cannot
    // lead outside.
    [[nodiscard]] std::optional<std::filesystem::path> resolve(std::string_view name, std::string_view extension) const;

    // Forgets the names found missing so far, so that they are looked up again: for assets that
    // arrive while the game runs (in a browser most of them come behind the title).
    void forgetMissing();

    // True when the name is acceptable at all (no "..", absolute path, backslash or NUL).
    [[nodiscard]] static bool isSafeName(std::string_view name);

    [[nodiscard]] bool pictureExists(std::string_view name) const;
    // Pixel size of a PNG picture, read from its header (cached).
    [[nodiscard]] std::optional<ScreenSize> pictureSize(std::string_view name) const;
    // Whole text of a data asset (name + ".json"), or nothing (logged).
    [[nodiscard]] std::optional<std::string> readText(std::string_view name, std::string_view extension = ".json") const;

    // Every asset name below the roots with this extension under a folder ("ALLConversation").
    [[nodiscard]] std::vector<std::string> list(std::string_view folder, std::string_view extension) const;

private:
    std::vector<std::filesystem::path> roots_;  // canonical
    Log& log_;
    // What a lookup found: the real file, nothing, or a link leading outside its root.
    struct Lookup {
        enum class Outcome { Found, Missing, Outside } outcome;
        std::filesystem::path real;
    };
    [[nodiscard]] Lookup lookUp(const std::string& file) const;

    mutable std::unordered_map<std::string, std::optional<ScreenSize>> sizeCache_;
    mutable std::mutex lookupsLock_;  // lookups may come from more than one thread
    mutable std::unordered_map<std::string, Lookup> lookups_;
    mutable std::unordered_map<std::string, std::filesystem::path> realFolders_;  // under lookupsLock_
};

} // namespace eng
