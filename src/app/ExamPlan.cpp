#include "app/ExamPlan.h"

#include "battle/BattleRules.h"
#include "items/ItemKinds.h"
#include "state/Calendar.h"
#include "state/GameEnums.h"
#include "state/Mystatus.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

namespace calendar = seishun::calendar;

constexpr float kMoveCost = seishun::BattleRules::kMoveCost;
// Mental strength a student gains between the two entrance exams (the common test's result, the
// last dated events, three weeks of rest), as whole games show it: 20 to 36, mostly 28 to 32.
constexpr float kMentalBetweenEntranceExams = 25;
// Marks for the first move of an entrance exam (the dragon, five marks) beyond one a move.
constexpr int kDragonBonus = 4;
// Monsters a second-stage maze leaves time for, the long walk to the dragon included.
constexpr int kMonstersInTime = 12;
// The top university wants 30 marks of both exams: a dragon and ten more in each, some twenty-two
// moves in all.
constexpr float kMovesForTheTop = 22;
constexpr float kMovesInTheCommonTest = 12;
// Kept after the common test when the top is out of reach: a dragon and a few monsters more.
constexpr float kKeptForSecondStage = 30;
// Mental strength itself left after a move in the common test, for the weeks to the second stage.
constexpr float kFloorAfterCommonTest = 5;
// The last periodic test comes three weeks before the common test: it may take one move.
constexpr float kLastTestSpends = 15;
// In the periodic tests before, moves while this share of the maximum stays.
constexpr float kReserveShare = 0.4F;
// Exam time below which more time is eaten, when monsters and moves are left for it: a battle may
// be the last before the time runs out on the long walks of the second stage.
constexpr int kShortOfTime = 100;

// The foods that restore mental strength, as the record names them.
const std::string_view kGum = seishun::enumName(seishun::Items::Gum);
const std::string_view kChoco = seishun::enumName(seishun::Items::Choco);
// The food that adds exam time.
const std::string_view kMoreTime = seishun::enumName(seishun::Items::NonStar);

bool holds(const seishun::Mystatus& s, std::string_view item) {
    return std::find(s.ItemList.begin(), s.ItemList.end(), item) != s.ItemList.end();
}

// Mental strength in the food held (counted where the kept food is eaten).
float mentalInFood(const seishun::Mystatus& s) {
    float mental = 0;
    for (const std::string& item : s.ItemList) {
        if (const auto* kind = seishun::itemKindNamed(item)) mental += static_cast<float>(kind->mp);
    }
    return mental;
}

float movesIn(float mental) { return std::floor(std::max(mental, 0.0F) / kMoveCost); }

} // namespace

void ExamPlan::look(const seishun::Mystatus& s) {
    if (s.Date == date_) return;
    date_ = s.Date;
    const bool entranceExam = s.Date == calendar::CommonTestDay || s.Date == calendar::SecondStageDay;
    eatsKeptFood_ = entranceExam && horizon_ == Horizon::EntranceExams;
    const float resources = s.MENTAL + mentalInFood(s);
    if (horizon_ == Horizon::ThisExam) {
        keep_ = floor_ = std::max(kMoveCost, kReserveShare * s.MAXMENTAL);
    } else if (s.Date == calendar::SecondStageDay) {
        keep_ = floor_ = 0;  // the last exam: nothing after it needs mental strength
    } else if (s.Date == calendar::CommonTestDay) {
        const bool topInReach = resources + kMentalBetweenEntranceExams >= kMovesForTheTop * kMoveCost;
        keep_ = topInReach ? resources - kMovesInTheCommonTest * kMoveCost : kKeptForSecondStage;
        floor_ = kFloorAfterCommonTest;
    } else if (s.Date == calendar::kDecemberTest3) {
        keep_ = floor_ = s.MAXMENTAL - kLastTestSpends;
    } else {
        keep_ = floor_ = std::max(kMoveCost, kReserveShare * s.MAXMENTAL);
    }
    movesAtStart_ = movesLeft(s);
}

float ExamPlan::foodMental(const seishun::Mystatus& s) const { return eatsKeptFood_ ? mentalInFood(s) : 0; }

bool ExamPlan::affordsMove(const seishun::Mystatus& s) const {
    return s.MENTAL >= kMoveCost && s.MENTAL - kMoveCost >= floor_ && s.MENTAL + foodMental(s) - kMoveCost >= keep_;
}

std::string_view ExamPlan::foodForMove(const seishun::Mystatus& s) const {
    if (!eatsKeptFood_ || affordsMove(s) || s.MENTAL + foodMental(s) - kMoveCost < keep_) return {};
    const bool gum = holds(s, kGum);
    const bool choco = holds(s, kChoco);
    // Gum restores much: eaten when there is room for it, or when there is no chocolate.
    if (gum && (s.MAXMENTAL - s.MENTAL >= 30 || !choco)) return kGum;
    if (choco) return kChoco;
    return {};
}

std::string_view ExamPlan::foodForTime(const seishun::Mystatus& s) const {
    if (!eatsKeptFood_ || s.turn >= kShortOfTime || s.Edate.size() < 2) return {};
    // The second stage's maze is the longer walk: the common test takes time only when there is more.
    const auto held = std::count(s.ItemList.begin(), s.ItemList.end(), kMoreTime);
    if (held < (s.Date == calendar::CommonTestDay ? 2 : 1)) return {};
    if (movesIn(s.MENTAL + foodMental(s) - std::max(keep_, 0.0F)) < 2) return {};
    return kMoreTime;
}

int ExamPlan::movesLeft(const seishun::Mystatus& s) const {
    const float mental = s.MENTAL + foodMental(s);
    return static_cast<int>(std::min(movesIn(mental - keep_), movesIn(mental - floor_)));
}

int ExamPlan::expectedSecondStageMarks(const seishun::Mystatus& s) {
    const float moves = std::min(movesIn(s.MENTAL + mentalInFood(s) + kMentalBetweenEntranceExams), static_cast<float>(kMonstersInTime));
    return moves >= 1 ? static_cast<int>(moves) + kDragonBonus : 0;
}

} // namespace app
