/*
 * Builds a headless world over a throwaway folder: services first, then the world that takes them,
 * then the backend on top.
 */
#include "support/TestWorld.h"

#include <random>

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("seishun-test-" + std::to_string(rd()) + std::to_string(rd()));
    // An existing folder is no error here, so only the random name keeps runs apart.
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // With the error code, a failed removal cannot throw from the destructor and terminate the
    // run.
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path gameAssets() { return std::filesystem::path(SEISHUN_TEST_DIR) / ".." / "assets"; }
std::filesystem::path fixtures() { return std::filesystem::path(SEISHUN_TEST_DIR) / "fixtures"; }

TestWorld::TestWorld(std::uint64_t seed, std::vector<std::filesystem::path> assetRoots) {
    log.setEcho(false);
    storage = std::make_unique<eng::Storage>(data.path(), log);
    // Roots passed in replace the game's assets, not extend them.
    if (assetRoots.empty()) assetRoots.push_back(gameAssets());
    assets = std::make_unique<eng::AssetStore>(assetRoots, log);
    world = std::make_unique<eng::World>(eng::WorldServices{log, *storage, *assets, music, ads, links}, seed);
    backend = std::make_unique<eng::HeadlessBackend>(*world);
}

TestWorld::~TestWorld() {
    // Goes before the world it was built on; storage and folder outlive both.
    backend.reset();
    world.reset();
}

} // namespace testing_support
