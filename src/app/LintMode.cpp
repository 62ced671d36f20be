/*
 * Runs the content check over the same asset folders a game would search, without creating a
 * world, and prints the faults followed by their count.
 */
#include "app/ContentChecker.h"
#include "app/GameHost.h"
#include "app/Modes.h"
#include "platform/AssetStore.h"
#include "platform/Log.h"

#include <cstdio>

namespace app {

int runLintMode(const GameOptions& options) {
    eng::Log log;
    std::vector<std::filesystem::path> roots;
    if (options.assetsDir) roots.push_back(*options.assetsDir);
    roots.push_back(GameHost::builtInAssets());
    const eng::AssetStore assets(std::move(roots), log);

    const auto faults = ContentChecker(assets).check();
    for (const auto& line : faults) std::printf("%s\n", line.c_str());
    std::printf("%zu %s\n", faults.size(), faults.size() == 1 ? "fault" : "faults");
    // The exit status is 1 for one fault or many.
    return faults.empty() ? 0 : 1;
}

} // namespace app
