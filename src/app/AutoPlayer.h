#pragma once

#include "app/AutoplayPolicy.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class World;
}

namespace app {

enum class GameOutcome { Finished, Stuck, Failed };

// One game played to its end (or to where it stuck), as the summary needs it.
struct GameResult {
    std::uint64_t seed = 0;
    GameOutcome outcome = GameOutcome::Finished;
    std::string why;        // stuck or failed: what happened
    std::string lastScene;  // the scene it ended or stuck in
    std::string convName;   // the conversation the record named last
    std::vector<std::string> errors;  // engine error lines logged during the game
    int weeks = 0;          // weeks of the school calendar lived through
    std::string career;     // the record's university at the end
    std::string ending;     // the lifetime record of the finished student
    std::string finishedPeople;
    std::array<float, 5> subjects{};  // Japanese, Math, Science, Social, English at the end
    std::vector<std::string> flagStates;  // per character: name=state at the end
    std::vector<std::pair<int, int>> examScores;  // (date, score) as the exams were sat
    std::vector<std::string> conversationsShown;
    double gameSeconds = 0;

    // As a worker hands a game back (one JSON line).
    static constexpr bool kJsonRecord = true;
    template <class V>
    void fields(V& v) {
        v("seed", seed);
        v("outcome", outcome);
        v("why", why);
        v("lastScene", lastScene);
        v("convName", convName);
        v("errors", errors);
        v("weeks", weeks);
        v("career", career);
        v("ending", ending);
        v("finishedPeople", finishedPeople);
        v("subjects", subjects);
        v("flagStates", flagStates);
        v("examScores", examScores);
        v("conversationsShown", conversationsShown);
        v("gameSeconds", gameSeconds);
    }
    [[nodiscard]] std::optional<std::string> domainFault() const {
        if (outcome < GameOutcome::Finished || outcome > GameOutcome::Failed) return "outcome out of range";
        return std::nullopt;
    }
};

struct AutoPlayerSettings {
    double frameSeconds = 0.1;
    double stuckSeconds = 900;       // game time without any change of scene
    double silentSeconds = 60;       // game time with neither a conversation nor a control
    double gameSecondsLimit = 200000;
};

// Plays one game headless from the title: a new student, through every week, to the final hint
// and back to the title, in a data folder of its own (which must be fresh). Each game gets a
// fresh policy of the name, so that a game depends on its seed alone, not on the games before it.
class AutoPlayer {
public:
    explicit AutoPlayer(std::string policyName, AutoPlayerSettings settings = {})
        : policyName_(std::move(policyName)), settings_(settings) {}

    [[nodiscard]] GameResult play(std::uint64_t seed, const std::filesystem::path& dataDir,
                                  const std::optional<std::filesystem::path>& assetsDir = std::nullopt);

private:
    std::string policyName_;
    AutoPlayerSettings settings_;
};

// Controls that leave the game being played for something beside it, by scene: a player playing a
// game through leaves them alone.
struct AsideControl {
    std::string_view scene;
    std::string_view name;
};
[[nodiscard]] std::span<const AsideControl> asideControls();

[[nodiscard]] const char* outcomeName(GameOutcome outcome);

// Adds the template name of every conversation on screen to `shown`: a choice's follow-up plays
// in the choice's scene while the record still names the choice.
void conversationsOnScreen(const eng::World& world, std::set<std::string>& shown);

} // namespace app
