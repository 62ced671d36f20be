#include "app/MazeTactics.h"

#include "app/ExamPlan.h"

#include "maze/MazeDates.h"
#include "maze/MazeSceneNames.h"
#include "maze/SuperMap.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "state/Calendar.h"
#include "state/Mystatus.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string_view>
#include <vector>

namespace app {

namespace {

using Choice = std::optional<std::size_t>;

// The dragon: five marks instead of one in the two entrance exams, and it never moves.
constexpr int kDragonKind = 2;

// The common test's dragon stands a few steps from the start: it is taken first. The second
// stage's stands at the far end of the maze: the walk straight to it pays when the exam begins
// with only a few moves to make (five marks for one of them), and costs more monsters on the way
// than it brings when there are many (whole games: 128 of 131 students who apply to the top
// university with some ten moves reach its mark by the nearest monster first; by the dragon
// first, 24 of 60).
constexpr int kFewMoves = 6;

bool dragonFirst(int date, int movesAtStart) {
    return date == seishun::calendar::CommonTestDay || (date == seishun::calendar::SecondStageDay && movesAtStart <= kFewMoves);
}

// The move control of the first step from the player's cell towards the nearest monster that
// `wanted` accepts, by a breadth-first search over the floor; nothing when none can be reached.
template <class Wanted>
const char* firstStepToNearest(const seishun::SuperMap& map, Wanted wanted) {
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
        if (cell != map.PlayerPosission) {
            for (std::size_t monster = 0; monster < map.EnemyPosission.size(); ++monster) {
                if (map.EnemyPosission[monster] == cell && wanted(monster)) return firstStep[static_cast<std::size_t>(cell)];
            }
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

Choice MazeTactics::choose(const PlayMoment& moment, const ExamPlan& plan, std::mt19937_64& random) const {
    if (moment.world != nullptr) {
        if (const eng::Object* grid = moment.world->find(seishun::kMapsprite)) {
            if (const auto* map = grid->get<seishun::SuperMap>()) {
                const char* control = nullptr;
                if (dragonFirst(moment.status.Date, plan.movesAtStart())) {
                    control = firstStepToNearest(*map, [&](std::size_t monster) {
                        return monster < map->Enemydate.size() && map->Enemydate[monster] == kDragonKind;
                    });
                }
                if (control == nullptr) control = firstStepToNearest(*map, [](std::size_t) { return true; });
                if (control != nullptr) {
                    if (auto step = controlNamed(moment, control)) return step;
                }
            }
        }
    }
    if (moment.controls.empty()) return std::nullopt;
    return std::uniform_int_distribution<std::size_t>(0, moment.controls.size() - 1)(random);
}

} // namespace app
