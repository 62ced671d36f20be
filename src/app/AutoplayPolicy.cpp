#include "app/AutoplayPolicy.h"

#include "battle/BattleSceneNames.h"
#include "conversation/ConversationSceneNames.h"
#include "daily/NaniwoNames.h"
#include "platform/Object.h"
#include "state/Mystatus.h"
#include "state/SceneNames.h"

#include <algorithm>
#include <array>
#include <vector>

namespace app {

namespace {

namespace naniwo = seishun::naniwo;

using Choice = std::optional<std::size_t>;

Choice named(const PlayMoment& moment, std::string_view name) {
    for (std::size_t i = 0; i < moment.controls.size(); ++i) {
        if (moment.controls[i]->name() == name) return i;
    }
    return std::nullopt;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Uniform over the offered controls and one tap of the screen.
Choice uniform(const PlayMoment& moment, std::mt19937_64& random) {
    std::uniform_int_distribution<std::size_t> pick(0, moment.controls.size());
    const std::size_t choice = pick(random);
    if (choice == moment.controls.size()) return std::nullopt;
    return choice;
}

// Uniform over the controls whose names begin with one of the prefixes; nothing when none does.
Choice amongPrefixed(const PlayMoment& moment, std::span<const std::string_view> prefixes, std::mt19937_64& random) {
    std::vector<std::size_t> fitting;
    for (std::size_t i = 0; i < moment.controls.size(); ++i) {
        const std::string_view name = moment.controls[i]->name();
        if (std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return startsWith(name, p); })) fitting.push_back(i);
    }
    if (fitting.empty()) return std::nullopt;
    return fitting[std::uniform_int_distribution<std::size_t>(0, fitting.size() - 1)(random)];
}

// In a battle: the moves and items, never running away or talking.
Choice fight(const PlayMoment& moment, std::mt19937_64& random) {
    // The item window is open: an item, its use, or back (the commands beneath stay pressable).
    if (named(moment, seishun::kUseButton)) {
        static constexpr std::array<std::string_view, 4> kCommands = {seishun::kFightCommand, seishun::kConversationCommand,
                                                                      seishun::kItemCommand, seishun::kEscapeCommand};
        std::vector<std::size_t> inWindow;
        for (std::size_t i = 0; i < moment.controls.size(); ++i) {
            const std::string_view name = moment.controls[i]->name();
            if (std::none_of(kCommands.begin(), kCommands.end(), [&](std::string_view c) { return startsWith(name, c); })) inWindow.push_back(i);
        }
        return inWindow[std::uniform_int_distribution<std::size_t>(0, inWindow.size() - 1)(random)];
    }
    static constexpr std::array<std::string_view, 9> kMoves = {
        seishun::kFightCommand,    seishun::kAttackCommand,  seishun::kWeaponCommand,
        seishun::kItemCommand,     seishun::kJapaneseCommand, seishun::kMathCommand,
        seishun::kEnglishCommand,  seishun::kScienceCommand, seishun::kSocialCommand};
    if (auto choice = amongPrefixed(moment, kMoves, random)) return choice;
    return uniform(moment, random);
}

bool hpLow(const seishun::Mystatus& s) { return s.MAXHP > 0 && s.HP < 0.35F * s.MAXHP; }

class RandomPolicy final : public AutoplayPolicy {
public:
    Choice choose(const PlayMoment& moment, std::mt19937_64& random) override { return uniform(moment, random); }
};

// Studies the weakest subject every week, rests when HP runs low, fights in the maze.
class StudiousPolicy final : public AutoplayPolicy {
public:
    Choice choose(const PlayMoment& moment, std::mt19937_64& random) override {
        const seishun::Mystatus& s = moment.status;
        if (auto rest = named(moment, naniwo::kLest); rest && hpLow(s)) return rest;
        if (auto study = named(moment, naniwo::kStudy)) return study;
        const std::array<std::pair<float, const char*>, 5> subjects = {{{s.Japanese, naniwo::kStudyJapanese},
                                                                        {s.Math, naniwo::kStudyMath},
                                                                        {s.Science, naniwo::kStudyScience},
                                                                        {s.Social, naniwo::kStudySocial},
                                                                        {s.English, naniwo::kStudyEnglish}}};
        const auto weakest = std::min_element(subjects.begin(), subjects.end());
        if (auto subject = named(moment, weakest->second)) return subject;
        if (moment.scene == seishun::kBattleScene) return fight(moment, random);
        return uniform(moment, random);
    }
};

// Goes out whenever someone can be met and answers choices with the first, the friendly answer.
class SocialPolicy final : public AutoplayPolicy {
public:
    Choice choose(const PlayMoment& moment, std::mt19937_64& random) override {
        const seishun::Mystatus& s = moment.status;
        if (auto rest = named(moment, naniwo::kLest); rest && hpLow(s)) return rest;
        // Nobody to meet this week: back, and something else for the rest of it.
        if (auto back = named(moment, naniwo::kBack2);
            back && !named(moment, naniwo::kHuman1) && !named(moment, naniwo::kHuman2) && !named(moment, naniwo::kHuman3)) {
            nobodyOn_ = s.Date;
            return back;
        }
        if (auto out = named(moment, naniwo::kMovement); out && nobodyOn_ != s.Date) return out;
        static constexpr std::array<std::string_view, 3> kPeople = {naniwo::kHuman1, naniwo::kHuman2, naniwo::kHuman3};
        if (auto person = amongPrefixed(moment, kPeople, random)) return person;
        static constexpr std::array<std::string_view, 2> kFirstAnswers = {seishun::kChoiseButton2_1, seishun::kChoiseButton3_0};
        if (auto answer = amongPrefixed(moment, kFirstAnswers, random)) return answer;
        if (auto study = named(moment, naniwo::kStudy)) return study;
        if (moment.scene == seishun::kBattleScene) return fight(moment, random);
        return uniform(moment, random);
    }

private:
    int nobodyOn_ = 0;
};

} // namespace

std::unique_ptr<AutoplayPolicy> makeAutoplayPolicy(std::string_view name) {
    if (name == "random") return std::make_unique<RandomPolicy>();
    if (name == "studious") return std::make_unique<StudiousPolicy>();
    if (name == "social") return std::make_unique<SocialPolicy>();
    return nullptr;
}

std::string_view autoplayPolicyNames() { return "random, studious, social"; }

} // namespace app
