/*
 * Picks the next control to press in an exam battle, as an index into the moment's controls, or
 * nothing. Each call first settles which food is worth eating and whether a special move is
 * affordable, then tells from the controls on offer which menu is open, testing the item window
 * first and the subject commands last. Eating or striking therefore takes several calls, one press
 * each. Two members carry over between them: the item just picked, and the state in which the bag
 * was last opened.
 */
#include "app/BattleTactics.h"

#include "app/ExamPlan.h"
#include "battle/BattleRules.h"
#include "battle/BattleSceneNames.h"
#include "battle/MainBattle.h"
#include "battle/SpecialMoves.h"
#include "battle/Subjects.h"
#include "items/ItemKinds.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "state/Mystatus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace app {

namespace {

using Choice = std::optional<std::size_t>;

// HP below which food for HP is eaten.
constexpr float kHungryShare = 0.4F;

// The subject commands by subject code.
constexpr std::array<std::pair<int, const char*>, 5> kSubjectCommands = {{{seishun::kJapaneseCode, seishun::kJapaneseCommand},
                                                                          {seishun::kMathCode, seishun::kMathCommand},
                                                                          {seishun::kEnglishCode, seishun::kEnglishCommand},
                                                                          {seishun::kScienceCode, seishun::kScienceCommand},
                                                                          {seishun::kSocialCode, seishun::kSocialCommand}}};

// The subject the opponent of this battle is weak in (1-5), or 0 when it has none.
int opponentSubject(const PlayMoment& moment) {
    // Without a world, a battle manager or a battle on it, the answer is 0, as for a code that
    // names no subject; no blow is then doubled.
    if (moment.world == nullptr) return 0;
    const eng::Object* manager = moment.world->find(seishun::kBattleManager);
    const auto* battle = manager != nullptr ? manager->get<seishun::MainBattle>() : nullptr;
    if (battle == nullptr) return 0;
    const int code = static_cast<int>(battle->enemyFTR);
    return seishun::subjectOf(code) != nullptr ? code : 0;
}

// How hard a blow in that subject strikes, relative to the others: the square of the student's
// score, doubled in the opponent's own subject.
float strength(const seishun::Mystatus& s, int subject, int opponent) {
    const seishun::Subject* of = seishun::subjectOf(subject);
    if (of == nullptr) return 0;
    const float score = s.*(of->score);
    // A score of 60 in the opponent's own subject gives 60 * 60 * 2 = 7200 and beats an 80
    // elsewhere (6400), but not a 90 (8100).
    return score * score * (subject == opponent ? 2.0F : 1.0F);
}

// Keeps the item search from pressing a battle command that happens to share its name with the
// food.
bool isCommand(std::string_view name) {
    static constexpr std::array<std::string_view, 4> kCommands = {seishun::kFightCommand, seishun::kConversationCommand,
                                                                  seishun::kItemCommand, seishun::kEscapeCommand};
    return std::find(kCommands.begin(), kCommands.end(), name) != kCommands.end();
}

bool holds(const seishun::Mystatus& s, std::string_view item) {
    return std::find(s.ItemList.begin(), s.ItemList.end(), item) != s.ItemList.end();
}

// Food that gives HP and nothing else (the rest is kept for the entrance exams).
std::string_view foodForHp(const seishun::Mystatus& s) {
    // With a maximum of 100, 35 HP counts as hungry and 45 does not; a maximum of zero or less
    // never does.
    if (s.MAXHP <= 0 || s.HP >= kHungryShare * s.MAXHP) return {};
    for (const std::string& item : s.ItemList) {
        const auto* kind = seishun::itemKindNamed(item);
        if (kind != nullptr && kind->hp > 0 && kind->mp == 0 && !kind->moreTime) return kind->name;
    }
    return {};
}

} // namespace

Choice BattleTactics::choose(const PlayMoment& moment, const ExamPlan& plan, std::mt19937_64& random) {
    const seishun::Mystatus& s = moment.status;
    const int opponent = opponentSubject(moment);
    const bool holdsMove = std::any_of(s.KillList.begin(), s.KillList.end(),
                                       [](const std::string& name) { return seishun::specialMoveNamed(name) != nullptr; });
    const bool moves = holdsMove && plan.affordsMove(s);
    // Food is sought in order of worth: for a special move, then for exam time, then for HP. A
    // later reason is asked only when the earlier ones name nothing, and a student without a known
    // move skips the first.
    std::string_view food = holdsMove ? plan.foodForMove(s) : std::string_view();
    if (food.empty()) food = plan.foodForTime(s);
    if (food.empty()) food = foodForHp(s);

    // The item window is open (the commands beneath it stay pressable).
    if (auto use = controlNamed(moment, seishun::kUseButton)) {
        // Second step of eating: the call before picked the item, so this one presses the use
        // button and clears the mark, ready for another pick.
        if (itemChosen_) {
            itemChosen_ = false;
            return use;
        }
        if (!food.empty()) {
            for (std::size_t i = 0; i < moment.controls.size(); ++i) {
                const std::string_view name = moment.controls[i]->name();
                if (name == food && !isCommand(name)) {
                    itemChosen_ = true;
                    return i;
                }
            }
        }
        // No wanted food among the controls, so the window is left by its back button.
        return controlNamed(moment, seishun::kItemBackButton);
    }
    // With the window closed a pick no longer holds; a mark left standing would press the use
    // button at the next opening before any item was picked.
    itemChosen_ = false;

    if (auto fight = controlNamed(moment, seishun::kFightCommand)) {
        // If the bag was opened with 5 time left and 3 items and nothing was eaten, the pair is
        // still {5, 3} and the fight goes on; eating one item makes it {5, 2}, so the bag may be
        // opened again.
        const std::pair<int, std::size_t> now{s.turn, s.ItemList.size()};
        if (auto bag = controlNamed(moment, seishun::kItemCommand); bag && !food.empty() && holds(s, food) && bagOpenedAt_ != now) {
            bagOpenedAt_ = now;
            return bag;
        }
        return fight;
    }
    if (auto attack = controlNamed(moment, seishun::kAttackCommand)) {
        // The weapon command is taken only when a move can be paid for; otherwise the plain attack
        // leads on to the subjects.
        if (auto weapon = controlNamed(moment, seishun::kWeaponCommand); weapon && moves) return weapon;
        return attack;
    }
    if (auto back = controlNamed(moment, seishun::kBack3Command)) {
        Choice best;
        float hardest = 0;
        for (std::size_t i = 0; i < moment.controls.size(); ++i) {
            const seishun::SpecialMove* move = seishun::specialMoveNamed(moment.controls[i]->name());
            if (move == nullptr) continue;
            // The first move found is taken even at strength 0, and a tie keeps the earlier one.
            if (const float blow = strength(s, move->subject, opponent); !best || blow > hardest) {
                best = i;
                hardest = blow;
            }
        }
        // Affordability counts here too: a list of moves that cannot be paid for is left by the
        // back button.
        if (moves && best) return best;
        return back;
    }
    Choice best;
    float hardest = 0;
    // The same contest among the subject attacks, limited to those on screen; with none there,
    // best stays empty.
    for (const auto& [code, command] : kSubjectCommands) {
        auto offered = controlNamed(moment, command);
        if (!offered) continue;
        if (const float blow = strength(s, code, opponent); !best || blow > hardest) {
            best = offered;
            hardest = blow;
        }
    }
    if (best) return best;
    // Nothing of the battle's menus: reading a message, or the battle's end.
    const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, moment.controls.size())(random);
    // The range includes the size itself: with 3 controls, 0 to 2 press one and 3 presses nothing.
    // With no controls the only draw is 0, which also presses nothing.
    if (pick == moment.controls.size()) return std::nullopt;
    return pick;
}

} // namespace app
