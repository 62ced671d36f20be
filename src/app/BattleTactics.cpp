#include "app/BattleTactics.h"

#include "battle/BattleRules.h"
#include "battle/BattleSceneNames.h"
#include "battle/SpecialMoves.h"
#include "platform/Object.h"
#include "state/Mystatus.h"

#include <algorithm>
#include <array>
#include <vector>

namespace app {

namespace {

using Choice = std::optional<std::size_t>;

Choice oneOf(const std::vector<std::size_t>& indices, std::mt19937_64& random) {
    if (indices.empty()) return std::nullopt;
    return indices[std::uniform_int_distribution<std::size_t>(0, indices.size() - 1)(random)];
}

bool isCommand(std::string_view name) {
    static constexpr std::array<std::string_view, 4> kCommands = {seishun::kFightCommand, seishun::kConversationCommand,
                                                                  seishun::kItemCommand, seishun::kEscapeCommand};
    return std::find(kCommands.begin(), kCommands.end(), name) != kCommands.end();
}

bool needsItem(const seishun::Mystatus& s) {
    const bool hpLow = s.MAXHP > 0 && s.HP < 0.5F * s.MAXHP;
    return hpLow || s.MENTAL < seishun::BattleRules::kMoveCost;
}

// The subject command of the student's best score.
Choice strongestSubject(const PlayMoment& moment) {
    const seishun::Mystatus& s = moment.status;
    const std::array<std::pair<float, const char*>, 5> subjects = {{{s.Japanese, seishun::kJapaneseCommand},
                                                                    {s.Math, seishun::kMathCommand},
                                                                    {s.English, seishun::kEnglishCommand},
                                                                    {s.Science, seishun::kScienceCommand},
                                                                    {s.Social, seishun::kSocialCommand}}};
    const auto best = std::max_element(subjects.begin(), subjects.end(),
                                       [](const auto& a, const auto& b) { return a.first < b.first; });
    return controlNamed(moment, best->second);
}

} // namespace

Choice BattleTactics::choose(const PlayMoment& moment, std::mt19937_64& random) {
    const seishun::Mystatus& s = moment.status;
    // A week that starts with no mental strength left ends the game (the student shuts himself
    // in): a move is made only while a good reserve stays after it.
    const bool affordsMove = s.MENTAL - seishun::BattleRules::kMoveCost >= std::max(seishun::BattleRules::kMoveCost, 0.4F * s.MAXMENTAL);

    // The item window is open (the commands beneath it stay pressable).
    if (auto use = controlNamed(moment, seishun::kUseButton)) {
        if (itemChosen_) {
            itemChosen_ = false;
            return use;
        }
        std::vector<std::size_t> items;
        for (std::size_t i = 0; i < moment.controls.size(); ++i) {
            const std::string_view name = moment.controls[i]->name();
            if (!isCommand(name) && name != seishun::kUseButton && name != seishun::kItemBackButton) items.push_back(i);
        }
        if (!items.empty() && needsItem(s)) {
            itemChosen_ = true;
            return oneOf(items, random);
        }
        return controlNamed(moment, seishun::kItemBackButton);
    }
    itemChosen_ = false;

    if (auto fight = controlNamed(moment, seishun::kFightCommand)) {
        if (auto bag = controlNamed(moment, seishun::kItemCommand); bag && needsItem(s) && !s.ItemList.empty() && itemsTriedAt_ != s.turn) {
            itemsTriedAt_ = s.turn;
            return bag;
        }
        return fight;
    }
    if (auto attack = controlNamed(moment, seishun::kAttackCommand)) {
        if (auto weapon = controlNamed(moment, seishun::kWeaponCommand); weapon && affordsMove && !s.KillList.empty()) return weapon;
        return attack;
    }
    if (auto back = controlNamed(moment, seishun::kBack3Command)) {
        std::vector<std::size_t> moves;
        for (std::size_t i = 0; i < moment.controls.size(); ++i) {
            if (seishun::specialMoveNamed(moment.controls[i]->name()) != nullptr) moves.push_back(i);
        }
        if (affordsMove && !moves.empty()) return oneOf(moves, random);
        return back;
    }
    if (auto subject = strongestSubject(moment)) return subject;
    // Nothing of the battle's menus: reading a message, or the battle's end.
    const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, moment.controls.size())(random);
    if (pick == moment.controls.size()) return std::nullopt;
    return pick;
}

} // namespace app
