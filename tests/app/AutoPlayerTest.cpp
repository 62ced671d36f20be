// Whole games played by the automatic player through the real scenes, from the title back to it.
#include "app/AutoPlayer.h"
#include "app/AutoplaySummary.h"
#include "app/GameResultJson.h"
#include "app/GameHost.h"
#include "platform/Object.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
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

struct PolicyGames {
    const char* policy;
    std::vector<std::uint64_t> seeds;
};

class Policies : public testing::TestWithParam<PolicyGames> {};

TEST_P(Policies, PlayWholeGamesWithoutErrors) {
    ASSERT_NE(app::makeAutoplayPolicy(GetParam().policy), nullptr);
    app::AutoPlayer player(GetParam().policy);
    std::vector<app::GameResult> games;
    for (std::uint64_t seed : GetParam().seeds) {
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
    const std::string n = std::to_string(games.size());
    EXPECT_NE(summary.str().find("games: " + n + "  finished: " + n + "  stuck: 0  failed: 0  engine errors: 0"), std::string::npos)
        << summary.str();
}

// Social seed 32 opens the help over a choice: pressing the answers under the panel did nothing,
// and the game stuck until the player offered only the controls a tap can reach.
INSTANTIATE_TEST_SUITE_P(Seeded, Policies,
                         testing::Values(PolicyGames{"random", {1, 2}}, PolicyGames{"studious", {1}}, PolicyGames{"social", {4, 32}}),
                         [](const testing::TestParamInfo<PolicyGames>& param) { return std::string(param.param.policy); });

// The second game follows the first in the same player, and still plays as the first did.
TEST(AutoPlayer, TheSameSeedPlaysTheSameGame) {
    app::AutoPlayer player("social");
    ScratchFolder first;
    ScratchFolder second;
    const auto a = player.play(3, first.path());
    const auto b = player.play(3, second.path());
    EXPECT_EQ(a.weeks, b.weeks);
    EXPECT_EQ(a.ending, b.ending);
    EXPECT_EQ(a.subjects, b.subjects);
    EXPECT_EQ(a.conversationsShown, b.conversationsShown);
}

// Any object of that name, shown or not yet (a week's menus wait hidden until their turn).
bool holds(const eng::Object& object, std::string_view name) {
    if (object.name() == name) return true;
    const auto& children = object.children();
    return std::any_of(children.begin(), children.end(), [&](const eng::Object* child) { return holds(*child, name); });
}

// The controls the player leaves alone are named as their scenes really name them.
TEST(AutoPlayer, EveryControlLeftAloneExistsInItsScene) {
    ScratchFolder data;
    app::GameHost host(app::GameOptions{data.path(), 1, std::nullopt}, std::make_unique<eng::RecordingMusic>(),
                       std::make_unique<eng::NoAdService>(), std::make_unique<eng::RecordingLinkOpener>());
    host.log().setEcho(false);
    eng::HeadlessBackend backend(host.world());
    host.boot();
    backend.runFrames(2);
    for (const app::AsideControl& aside : app::asideControls()) {
        host.world().loadScene(std::string(aside.scene));
        backend.runFrames(2);
        ASSERT_EQ(host.world().sceneName(), aside.scene);
        const auto roots = host.world().roots();
        EXPECT_TRUE(std::any_of(roots.begin(), roots.end(), [&](const eng::Object* root) { return holds(*root, aside.name); }))
            << aside.scene << ": no " << aside.name;
    }
}

TEST(AutoPlayer, UnknownPolicyIsRefused) { EXPECT_EQ(app::makeAutoplayPolicy("lazy"), nullptr); }

TEST(AutoPlayer, ResultsCrossTheWorkerPipeWhole) {
    app::GameResult game;
    game.seed = UINT64_MAX;  // seeds are any 64-bit number
    game.outcome = app::GameOutcome::Stuck;
    game.convName = "StaticEvent3073";
    game.errors = {"[error] x"};
    game.subjects = {1, 2, 3, 4, 5};
    game.examScores = {{1074, 3}};
    game.gameSeconds = 13914.7;
    const auto back = app::gameResultFromJson(app::gameResultToJson(game));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->seed, UINT64_MAX);
    EXPECT_EQ(back->outcome, app::GameOutcome::Stuck);
    EXPECT_EQ(back->convName, game.convName);
    EXPECT_EQ(back->errors, game.errors);
    EXPECT_EQ(back->subjects, game.subjects);
    EXPECT_EQ(back->examScores, game.examScores);
    EXPECT_EQ(back->gameSeconds, game.gameSeconds);
    std::string outOfRange = app::gameResultToJson(game);
    outOfRange.replace(outOfRange.find("\"outcome\":1"), 11, "\"outcome\":7");
    EXPECT_FALSE(app::gameResultFromJson(outOfRange).has_value());
    EXPECT_FALSE(app::gameResultFromJson("{\"seed\":1}").has_value());
    EXPECT_FALSE(app::gameResultFromJson("not json").has_value());
}

} // namespace
