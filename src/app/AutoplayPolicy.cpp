#include "app/AutoplayPolicy.h"

#include "app/BattleTactics.h"
#include "app/ExamPlan.h"
#include "app/MazeTactics.h"
#include "daily/NaniwoNames.h"
#include "platform/Object.h"
#include "state/Calendar.h"
#include "state/Mystatus.h"
#include "state/SceneNames.h"

#include <algorithm>
#include <array>
#include <vector>

namespace app {

std::optional<std::size_t> controlNamed(const PlayMoment& moment, std::string_view name) {
    for (std::size_t i = 0; i < moment.controls.size(); ++i) {
        if (moment.controls[i]->name() == name) return i;
    }
    return std::nullopt;
}

namespace {

namespace naniwo = seishun::naniwo;

using Choice = std::optional<std::size_t>;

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

// The answer that does best by the first measure, then the second; a draw among equals.
Choice bestAnswer(const PlayMoment& moment, float AnswerOutlook::*first, float AnswerOutlook::*second, std::mt19937_64& random) {
    std::vector<std::size_t> best;
    const AnswerOutlook* top = nullptr;
    for (const AnswerOutlook& answer : moment.answers) {
        const auto control = std::find(moment.controls.begin(), moment.controls.end(), answer.button);
        if (control == moment.controls.end()) continue;
        const auto index = static_cast<std::size_t>(control - moment.controls.begin());
        if (top != nullptr && std::pair(answer.*first, answer.*second) < std::pair(top->*first, top->*second)) continue;
        if (top == nullptr || std::pair(answer.*first, answer.*second) > std::pair(top->*first, top->*second)) best.clear();
        top = &answer;
        best.push_back(index);
    }
    if (best.empty()) return std::nullopt;
    return best[std::uniform_int_distribution<std::size_t>(0, best.size() - 1)(random)];
}

// Reading a conversation, a player mostly taps on; now and then a reading control.
Choice readOn(const PlayMoment& moment, std::mt19937_64& random) {
    if (std::uniform_int_distribution<int>(0, 9)(random) != 0) return std::nullopt;
    return uniform(moment, random);
}

bool isConversation(std::string_view scene) { return scene == seishun::kConversationScene || scene == seishun::kMovieScene; }

// Low HP, or mental strength running out (none left at the start of a week ends the game).
bool needsRest(const seishun::Mystatus& s) {
    return (s.MAXHP > 0 && s.HP < 0.35F * s.MAXHP) || (s.MAXMENTAL > 0 && s.MENTAL < 0.35F * s.MAXMENTAL);
}

// The exam's maze and its battles, played alike by every policy that wants marks.
class ExamTactics {
public:
    [[nodiscard]] static bool plays(std::string_view scene) {
        return scene == seishun::kBattleScene || scene == seishun::kMazeScene;
    }
    Choice choose(const PlayMoment& moment, std::mt19937_64& random) {
        plan_.look(moment.status);
        return moment.scene == seishun::kBattleScene ? battle_.choose(moment, plan_, random) : maze_.choose(moment, random);
    }

private:
    ExamPlan plan_;
    BattleTactics battle_;
    MazeTactics maze_;
};

// After the common test, the application: the university of the highest pass mark that the marks
// so far and those the second stage may bring reach; the easiest one when none is in reach.
Choice application(const PlayMoment& moment, std::mt19937_64& random) {
    if (moment.status.Date != seishun::calendar::CommonTestDay || moment.answers.empty()) return std::nullopt;
    const float reach = static_cast<float>(moment.status.score + ExamPlan::expectedSecondStageMarks(moment.status));
    std::vector<std::size_t> best;
    std::optional<float> bestMark;
    bool bestInReach = false;
    for (const AnswerOutlook& answer : moment.answers) {
        const auto control = std::find(moment.controls.begin(), moment.controls.end(), answer.button);
        if (control == moment.controls.end() || answer.university <= 0) continue;
        const bool inReach = answer.passMark <= reach;
        // In reach beats out of reach; among those in reach the higher mark, among the others the lower.
        const bool better = !bestMark || (inReach && !bestInReach) ||
                            (inReach == bestInReach && (inReach ? answer.passMark > *bestMark : answer.passMark < *bestMark));
        const bool equal = bestMark && inReach == bestInReach && answer.passMark == *bestMark;
        if (better) best.clear();
        if (better || equal) {
            best.push_back(static_cast<std::size_t>(control - moment.controls.begin()));
            bestMark = answer.passMark;
            bestInReach = inReach;
        }
    }
    if (best.empty()) return std::nullopt;
    return best[std::uniform_int_distribution<std::size_t>(0, best.size() - 1)(random)];
}

class RandomPolicy final : public AutoplayPolicy {
public:
    Choice choose(const PlayMoment& moment, std::mt19937_64& random) override { return uniform(moment, random); }
};

// Studies the weakest subject every week, rests when HP or mental strength runs low, fights in the maze, and answers
// choices for a place at a university first.
class StudiousPolicy final : public AutoplayPolicy {
public:
    Choice choose(const PlayMoment& moment, std::mt19937_64& random) override {
        if (ExamTactics::plays(moment.scene)) return exam_.choose(moment, random);
        const seishun::Mystatus& s = moment.status;
        if (auto rest = controlNamed(moment, naniwo::kLest); rest && needsRest(s)) return rest;
        if (auto answer = application(moment, random)) return answer;
        if (auto answer = bestAnswer(moment, &AnswerOutlook::university, &AnswerOutlook::road, random)) return answer;
        if (isConversation(moment.scene)) return readOn(moment, random);
        if (auto study = controlNamed(moment, naniwo::kStudy)) return study;
        const std::array<std::pair<float, const char*>, 5> subjects = {{{s.Japanese, naniwo::kStudyJapanese},
                                                                        {s.Math, naniwo::kStudyMath},
                                                                        {s.Science, naniwo::kStudyScience},
                                                                        {s.Social, naniwo::kStudySocial},
                                                                        {s.English, naniwo::kStudyEnglish}}};
        const auto weakest = std::min_element(subjects.begin(), subjects.end());
        if (auto subject = controlNamed(moment, weakest->second)) return subject;
        return uniform(moment, random);
    }

private:
    ExamTactics exam_;
};

// Goes out whenever someone can be met and answers choices so as to stay on a character's good
// road (a place at a university next).
class SocialPolicy final : public AutoplayPolicy {
public:
    Choice choose(const PlayMoment& moment, std::mt19937_64& random) override {
        if (ExamTactics::plays(moment.scene)) return exam_.choose(moment, random);
        const seishun::Mystatus& s = moment.status;
        if (auto rest = controlNamed(moment, naniwo::kLest); rest && needsRest(s)) return rest;
        // Nobody to meet this week: back, and something else for the rest of it.
        if (auto back = controlNamed(moment, naniwo::kBack2);
            back && moment.scene == seishun::kNaniwoScene && !controlNamed(moment, naniwo::kHuman1) && !controlNamed(moment, naniwo::kHuman2) && !controlNamed(moment, naniwo::kHuman3)) {
            nobodyOn_ = s.Date;
            return back;
        }
        if (auto out = controlNamed(moment, naniwo::kMovement); out && nobodyOn_ != s.Date) return out;
        static constexpr std::array<std::string_view, 3> kPeople = {naniwo::kHuman1, naniwo::kHuman2, naniwo::kHuman3};
        if (auto person = amongPrefixed(moment, kPeople, random)) return person;
        if (auto answer = application(moment, random)) return answer;
        if (auto answer = bestAnswer(moment, &AnswerOutlook::road, &AnswerOutlook::university, random)) return answer;
        if (isConversation(moment.scene)) return readOn(moment, random);
        if (auto study = controlNamed(moment, naniwo::kStudy)) return study;
        return uniform(moment, random);
    }

private:
    ExamTactics exam_;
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
