#include "app/AutoPlayer.h"
#include "app/AutoplaySummary.h"
#include "app/Modes.h"

#include <iostream>
#include <system_error>
#include <unistd.h>

namespace app {

namespace {

// A fresh folder for one game's data; in memory where the system offers it, since every save
// is synced to its disk.
std::filesystem::path freshDataDir(std::uint64_t seed) {
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    const auto base = std::filesystem::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0
                          ? memory
                          : std::filesystem::temp_directory_path();
    auto dir = base /
               ("seishun-autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    return dir;
}

// A failed game's folder goes where the player asked, named after its seed; the others go.
void keepOrRemove(const GameResult& game, const std::filesystem::path& dir, const std::optional<std::string>& keepDir) {
    std::error_code ec;
    if (game.outcome != GameOutcome::Finished && keepDir) {
        const auto target = std::filesystem::path(*keepDir) / ("seed-" + std::to_string(game.seed));
        std::filesystem::create_directories(*keepDir, ec);
        std::filesystem::remove_all(target, ec);
        std::filesystem::copy(dir, target, std::filesystem::copy_options::recursive, ec);
        if (ec) std::cerr << "seishun: cannot keep " << dir << " as " << target << ": " << ec.message() << "\n";
    }
    std::filesystem::remove_all(dir, ec);
}

} // namespace

int runAutoplayMode(const CommandLine& commandLine) {
    const AutoplayOptions& options = commandLine.autoplay;
    auto policy = makeAutoplayPolicy(options.policy);
    if (!policy) {
        std::cerr << "seishun: no policy named '" << options.policy << "' (" << autoplayPolicyNames() << ")\n";
        return 2;
    }
    AutoPlayer player(*policy);
    std::vector<GameResult> games;
    for (int i = 0; i < options.games; ++i) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(i);
        const auto dir = freshDataDir(seed);
        games.push_back(player.play(seed, dir, commandLine.options.assetsDir));
        keepOrRemove(games.back(), dir, options.keepFailuresDir);
    }
    writeAutoplaySummary(std::cout, games);
    for (const GameResult& game : games) {
        if (game.outcome != GameOutcome::Finished) return 1;
    }
    return 0;
}

} // namespace app
