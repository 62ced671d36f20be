#pragma once

#include "platform/World.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace app {

struct GameOptions {
    std::filesystem::path dataDir;           // empty: the default private storage folder
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> assetsDir;  // searched before the game's own assets
};

// Owns the services of one run and the world that uses them, with the game registered.
// The music, advert and link services are given by the backend.
class GameHost {
public:
    GameHost(const GameOptions& options, std::unique_ptr<eng::MusicOutput> music, std::unique_ptr<eng::AdService> ads,
             std::unique_ptr<eng::LinkOpener> links);
    ~GameHost();

    [[nodiscard]] eng::World& world() { return *world_; }
    [[nodiscard]] eng::Log& log() { return log_; }
    [[nodiscard]] eng::MusicOutput& music() { return *music_; }

    // Starts the game as a player would see it: the boot scene, then the title.
    void boot();

    // The game's own asset folder (next to the program when installed, else the source tree).
    [[nodiscard]] static std::filesystem::path builtInAssets();

private:
    eng::Log log_;
    std::unique_ptr<eng::Storage> storage_;
    std::unique_ptr<eng::AssetStore> assets_;
    std::unique_ptr<eng::MusicOutput> music_;
    std::unique_ptr<eng::AdService> ads_;
    std::unique_ptr<eng::LinkOpener> links_;
    std::unique_ptr<eng::World> world_;
};

} // namespace app
