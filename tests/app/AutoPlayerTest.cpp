// Whole games played by the automatic player through the real scenes, from the title back to it.
#include "app/AutoPlayer.h"
#include "app/AutoplaySummary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <unistd.h>

namespace {

// Every save is synced; a folder in memory keeps two whole games within a few seconds.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ec;
        const std::filesystem::path memory = "/dev/shm";
        const bool inMemory = std::filesystem::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0;
        std::random_device rd;
        path_ = (inMemory ? memory : std::filesystem::temp_directory_path()) / ("seishun-autoplay-test-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

TEST(AutoPlayer, RandomGamesFinishWithoutErrors) {
    auto policy = app::makeAutoplayPolicy("random");
    ASSERT_NE(policy, nullptr);
    app::AutoPlayer player(*policy);
    std::vector<app::GameResult> games;
    for (std::uint64_t seed : {1u, 2u}) {
        ScratchFolder data;
        games.push_back(player.play(seed, data.path()));
        const app::GameResult& game = games.back();
        EXPECT_EQ(game.outcome, app::GameOutcome::Finished) << "seed " << seed << ": " << game.why;
        EXPECT_TRUE(game.errors.empty()) << game.errors.front();
        EXPECT_EQ(game.lastScene, "TitleDummy");
        EXPECT_GT(game.weeks, 0);
        EXPECT_FALSE(game.ending.empty());
        EXPECT_FALSE(game.conversationsShown.empty());
    }
    std::ostringstream summary;
    app::writeAutoplaySummary(summary, games);
    EXPECT_NE(summary.str().find("games: 2  finished: 2  stuck: 0  failed: 0  engine errors: 0"), std::string::npos) << summary.str();
}

TEST(AutoPlayer, TheSameSeedPlaysTheSameGame) {
    auto policy = app::makeAutoplayPolicy("random");
    app::AutoPlayer player(*policy);
    ScratchFolder first;
    ScratchFolder second;
    const auto a = player.play(3, first.path());
    const auto b = player.play(3, second.path());
    EXPECT_EQ(a.weeks, b.weeks);
    EXPECT_EQ(a.ending, b.ending);
    EXPECT_EQ(a.subjects, b.subjects);
    EXPECT_EQ(a.conversationsShown, b.conversationsShown);
}

TEST(AutoPlayer, UnknownPolicyIsRefused) { EXPECT_EQ(app::makeAutoplayPolicy("lazy"), nullptr); }

} // namespace
