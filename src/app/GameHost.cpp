/*
 * Assembles one run of the game: storage, asset folders and the world are built in the
 * constructor, settings are copied into the world, and then the game is registered. No scene is
 * loaded until boot is called, so a caller can still prepare the world in between.
 */
#include "app/GameHost.h"

#include "platform/JsonRecord.h"
#include "scenes/SceneRegistry.h"
#include "state/SceneNames.h"

#include <unistd.h>

namespace app {

std::filesystem::path GameHost::builtInAssets() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // For a program in /usr/bin this tries /usr/bin/assets, then /usr/share/seishun/assets. A
        // folder counts only if it holds ALLConversation; failing both, the compiled-in path is
        // used.
        for (const auto& candidate : {exe.parent_path() / "assets", exe.parent_path() / ".." / "share" / "seishun" / "assets"}) {
            if (std::filesystem::is_directory(candidate / "ALLConversation", ec)) return candidate;
        }
    }
    return SEISHUN_ASSET_DIR;
}

GameHost::GameHost(const GameOptions& options, std::unique_ptr<eng::MusicOutput> music, std::unique_ptr<eng::AdService> ads,
                   std::unique_ptr<eng::LinkOpener> links)
    : music_(std::move(music)), ads_(std::move(ads)), links_(std::move(links)) {
    storage_ = std::make_unique<eng::Storage>(options.dataDir.empty() ? eng::Storage::defaultDirectory() : options.dataDir, log_);
    std::vector<std::filesystem::path> roots;
    if (options.assetsDir) roots.push_back(*options.assetsDir);
    roots.push_back(builtInAssets());
    assets_ = std::make_unique<eng::AssetStore>(std::move(roots), log_);
    world_ = std::make_unique<eng::World>(eng::WorldServices{log_, *storage_, *assets_, *music_, *ads_, *links_},
                                          options.seed.value_or(std::random_device{}()));
    // Settings of the game (advert identifier and the like) come from a data file, not the code.
    if (auto text = assets_->readText("Config/settings")) {
        std::string error;
        if (auto parsed = eng::parseJson(*text, error); parsed && parsed->is_object()) {
            for (const auto& [key, value] : parsed->items()) {
                // Values that are not strings are skipped without a log line.
                if (value.is_string()) world_->setSetting(key, value.get<std::string>());
            }
        } else {
            // An empty error here means the text parsed but was not an object.
            log_.error("Config/settings.json: " + (error.empty() ? std::string("not a JSON object") : error));
        }
    }
    seishun::registerGame(*world_);
}

// Members go in reverse order of declaration, so world_ is destroyed before the services handed to
// it.
GameHost::~GameHost() = default;

void GameHost::boot() { world_->loadScene(seishun::kBootScene); }

} // namespace app
