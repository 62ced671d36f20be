#include "app/GameResultJson.h"

#include "platform/JsonRecord.h"

namespace app {

namespace {

// A worker writes every key: a line without one of them did not come from a worker.
struct EveryKeyThere {
    const eng::Json& line;
    bool all = true;
    template <class T>
    void operator()(const char* key, const T&) {
        all = all && line.contains(key);
    }
};

} // namespace

// Texts quote the game's own lines; a byte that is not UTF-8 is replaced rather than stopping the
// hand-back.
std::string gameResultToJson(const GameResult& game) { return eng::writeRecord(game); }

std::optional<GameResult> gameResultFromJson(const std::string& line) {
    std::string error;
    const auto parsed = eng::parseJson(line, error);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    GameResult game;
    EveryKeyThere check{*parsed};
    game.fields(check);
    if (!check.all) return std::nullopt;
    if (!eng::json_detail::fromJson(*parsed, game, "", error) || game.domainFault()) return std::nullopt;
    return game;
}

} // namespace app
