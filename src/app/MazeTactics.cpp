#include "app/MazeTactics.h"

#include "maze/MazeDates.h"
#include "maze/MazeSceneNames.h"
#include "maze/SuperMap.h"
#include "platform/Object.h"
#include "platform/World.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string_view>
#include <vector>

namespace app {

namespace {

using Choice = std::optional<std::size_t>;

// The move control of the first step from the player's cell towards the nearest monster, by a
// breadth-first search over the floor; nothing when no monster can be reached.
const char* firstStepToNearestMonster(const seishun::SuperMap& map) {
    const int width = map.GridMapHorizontalSize;
    const auto cells = static_cast<int>(map.GridMapdata.size());
    if (width <= 0 || map.PlayerPosission < 0 || map.PlayerPosission >= cells) return nullptr;
    auto floor = [&](int cell) { return cell >= 0 && cell < cells && map.GridMapdata[static_cast<std::size_t>(cell)] != seishun::MazeLayout::kWall; };
    struct Step {
        int offset;
        const char* control;
    };
    const std::array<Step, 4> steps = {{{-width, seishun::kUpMoveButton},
                                        {-1, seishun::kLeftMoveButton},
                                        {1, seishun::kRightMoveButton},
                                        {width, seishun::kDownMoveButton}}};
    std::vector<const char*> firstStep(static_cast<std::size_t>(cells), nullptr);
    std::vector<bool> seen(static_cast<std::size_t>(cells), false);
    std::deque<int> frontier{map.PlayerPosission};
    seen[static_cast<std::size_t>(map.PlayerPosission)] = true;
    while (!frontier.empty()) {
        const int cell = frontier.front();
        frontier.pop_front();
        if (cell != map.PlayerPosission &&
            std::find(map.EnemyPosission.begin(), map.EnemyPosission.end(), cell) != map.EnemyPosission.end()) {
            return firstStep[static_cast<std::size_t>(cell)];
        }
        for (const Step& step : steps) {
            const int next = cell + step.offset;
            if (!floor(next) || seen[static_cast<std::size_t>(next)]) continue;
            seen[static_cast<std::size_t>(next)] = true;
            firstStep[static_cast<std::size_t>(next)] = cell == map.PlayerPosission ? step.control : firstStep[static_cast<std::size_t>(cell)];
            frontier.push_back(next);
        }
    }
    return nullptr;
}

} // namespace

Choice MazeTactics::choose(const PlayMoment& moment, std::mt19937_64& random) const {
    if (moment.world != nullptr) {
        if (const eng::Object* grid = moment.world->find(seishun::kMapsprite)) {
            if (const auto* map = grid->get<seishun::SuperMap>()) {
                if (const char* control = firstStepToNearestMonster(*map)) {
                    if (auto step = controlNamed(moment, control)) return step;
                }
            }
        }
    }
    if (moment.controls.empty()) return std::nullopt;
    return std::uniform_int_distribution<std::size_t>(0, moment.controls.size() - 1)(random);
}

} // namespace app
