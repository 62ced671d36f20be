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

// Low HP, or mental strength running out (none left at the start of a week ends the game).
bool needsRest(const seishun::Mystatus& s) {
    return (s.MAXHP > 0 && s.HP < 0.35F * s.MAXHP) || (s.MAXMENTAL > 0 && s.MENTAL < 0.35F * s.MAXMENTAL);
}

// The exam's maze and its battles, played alike by every policy that wants marks.
class ExamTactics {
public:
    explicit ExamTactics(ExamPlan::Horizon horizon) : plan_(horizon) {}
    [[nodiscard]] static bool plays(std::string_view scene) {
        return scene == seishun::kBattleScene || scene == seishun::kMazeScene;
    }
    Choice choose(const PlayMoment& moment, std::mt19937_64& random) {
        plan_.look(moment.status);
        return moment.scene == seishun::kBattleScene ? battle_.choose(moment, plan_, random) : maze_.choose(moment, plan_, random);
    }

private:
    ExamPlan plan_;
    BattleTactics battle_;
    MazeTactics maze_;
};

// After the common test, the application. An ambitious player takes the university of the
// highest pass mark that the marks so far and those the second stage may bring reach (the easiest
// one when none is in reach); a cautious one the easiest university offered.
enum class Ambition { Highest, Safest };

Choice application(const PlayMoment& moment, Ambition ambition, std::mt19937_64& random) {
    if (moment.status.Date != seishun::calendar::CommonTestDay) return std::nullopt;
    // An application offers universities to choose between; a choice with one career in it (a
    // character's road on the same day) is answered as any other.
    const auto careers = std::count_if(moment.answers.begin(), moment.answers.end(), [](const AnswerOutlook& a) { return a.university > 0; });
    if (careers < 2) return std::nullopt;
    const float reach = static_cast<float>(moment.status.score + ExamPlan::expectedSecondStageMarks(moment.status));
    std::vector<std::size_t> best;
    std::optional<float> bestMark;
    bool bestInReach = false;
    for (const AnswerOutlook& answer : moment.answers) {
        const auto control = std::find(moment.controls.begin(), moment.controls.end(), answer.button);
        if (control == moment.controls.end() || answer.university <= 0) continue;
        const bool inReach = ambition == Ambition::Highest && answer.passMark <= reach;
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

// From this score on, the special move of a subject beats any monster of that subject in one blow,
// up to the top university's second stage: 2 * floor(P * P / 100 * 5 * 0.8) >= 100 (the opponent's
// strength 100, the weakest draw 0.8).
constexpr float kSubjectsEnough = 36;

// After the last periodic test: the weeks that lead to the two entrance exams.
bool beforeEntranceExams(int date) {
    return date > seishun::calendar::kDecemberTest3 || (date / 1000 == 3 && date < seishun::calendar::kThirdYearStart);
}

// Club weeks wear HP down by up to 52; below that they exhaust and cost mental strength.
constexpr float kFitForClub = 55;

// Studies the weakest subject until every subject is strong enough for the exams, then gathers
// mental strength (rest, or club for a higher maximum once it is full); rests when HP or mental
// strength runs low, fights in the maze, answers choices for a place at a university first, and
// applies to the best university its marks may reach.
class StudiousPolicy final : public AutoplayPolicy {
public:
    Choice choose(const PlayMoment& moment, std::mt19937_64& random) override {
        if (ExamTactics::plays(moment.scene)) return exam_.choose(moment, random);
        const seishun::Mystatus& s = moment.status;
        if (auto rest = controlNamed(moment, naniwo::kLest); rest && needsRest(s)) return rest;
        if (auto answer = application(moment, Ambition::Highest, random)) return answer;
        if (auto answer = bestAnswer(moment, &AnswerOutlook::university, &AnswerOutlook::road, random)) return answer;
        if (seishun::readsLines(moment.scene)) return readOn(moment, random);
        const std::array<std::pair<float, const char*>, 5> subjects = {{{s.Japanese, naniwo::kStudyJapanese},
                                                                        {s.Math, naniwo::kStudyMath},
                                                                        {s.Science, naniwo::kStudyScience},
                                                                        {s.Social, naniwo::kStudySocial},
                                                                        {s.English, naniwo::kStudyEnglish}}};
        const auto weakest = std::min_element(subjects.begin(), subjects.end());
        if (weakest->first >= kSubjectsEnough || beforeEntranceExams(s.Date)) {
            if (auto rest = controlNamed(moment, naniwo::kLest); rest && s.MENTAL < s.MAXMENTAL) return rest;
            if (auto club = controlNamed(moment, naniwo::kClubActive); club && s.HP > kFitForClub) return club;
            if (auto rest = controlNamed(moment, naniwo::kLest)) return rest;
        }
        if (auto study = controlNamed(moment, naniwo::kStudy)) return study;
        if (auto subject = controlNamed(moment, weakest->second)) return subject;
        return uniform(moment, random);
    }

private:
    ExamTactics exam_{ExamPlan::Horizon::EntranceExams};
};

// Goes out whenever someone can be met and answers choices so as to stay on a character's good
// road (a place at a university next); plays each exam for itself, keeping nothing back for the
// entrance exams, and applies to the easiest university offered.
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
        if (auto answer = application(moment, Ambition::Safest, random)) return answer;
        if (auto answer = bestAnswer(moment, &AnswerOutlook::road, &AnswerOutlook::university, random)) return answer;
        if (seishun::readsLines(moment.scene)) return readOn(moment, random);
        if (auto study = controlNamed(moment, naniwo::kStudy)) return study;
        return uniform(moment, random);
    }

private:
    ExamTactics exam_{ExamPlan::Horizon::ThisExam};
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
