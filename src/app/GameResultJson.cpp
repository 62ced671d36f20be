#include "app/GameResultJson.h"

#include <nlohmann/json.hpp>

namespace app {

std::string gameResultToJson(const GameResult& game) {
    nlohmann::json j;
    j["seed"] = game.seed;
    j["outcome"] = static_cast<int>(game.outcome);
    j["why"] = game.why;
    j["lastScene"] = game.lastScene;
    j["convName"] = game.convName;
    j["errors"] = game.errors;
    j["weeks"] = game.weeks;
    j["career"] = game.career;
    j["ending"] = game.ending;
    j["finishedPeople"] = game.finishedPeople;
    j["subjects"] = game.subjects;
    j["flagStates"] = game.flagStates;
    j["examScores"] = game.examScores;
    j["conversationsShown"] = game.conversationsShown;
    j["gameSeconds"] = game.gameSeconds;
    // Texts quote the game's own lines; a byte that is not UTF-8 must not stop the hand-back.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<GameResult> gameResultFromJson(const std::string& line) {
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    try {
        GameResult game;
        game.seed = j.at("seed").get<std::uint64_t>();
        const int outcome = j.at("outcome").get<int>();
        if (outcome < 0 || outcome > static_cast<int>(GameOutcome::Failed)) return std::nullopt;
        game.outcome = static_cast<GameOutcome>(outcome);
        j.at("why").get_to(game.why);
        j.at("lastScene").get_to(game.lastScene);
        j.at("convName").get_to(game.convName);
        j.at("errors").get_to(game.errors);
        j.at("weeks").get_to(game.weeks);
        j.at("career").get_to(game.career);
        j.at("ending").get_to(game.ending);
        j.at("finishedPeople").get_to(game.finishedPeople);
        j.at("subjects").get_to(game.subjects);
        j.at("flagStates").get_to(game.flagStates);
        j.at("examScores").get_to(game.examScores);
        j.at("conversationsShown").get_to(game.conversationsShown);
        j.at("gameSeconds").get_to(game.gameSeconds);
        return game;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace app
