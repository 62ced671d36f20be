#include "state/ExamResults.h"

#include "state/Careers.h"
#include "state/Calendar.h"
#include "state/Mystatus.h"

#include <algorithm>

namespace seishun {

namespace {

// Tiers 1 to 4 by position in the career list: the first university, the next three, the next
// two, then six more; every later career (and any unknown text) is tier 5.
constexpr std::array<std::size_t, 4> kTierEnds = {1, 4, 6, 12};
constexpr int kLowestTier = 5;
constexpr std::array<int, 5> kPassMarks = {30, 20, 15, 8, 4};

} // namespace

int ExamResults::universityTier(std::string_view university) {
    const auto found = std::find(kCareers.begin(), kCareers.end(), university);
    const auto position = static_cast<std::size_t>(found - kCareers.begin());
    for (std::size_t tier = 0; tier < kTierEnds.size(); ++tier) {
        if (position < kTierEnds[tier]) return static_cast<int>(tier) + 1;
    }
    return kLowestTier;
}

int ExamResults::passMark(int tier) {
    return kPassMarks[static_cast<std::size_t>(std::clamp(tier, 1, kLowestTier) - 1)];
}

void ExamResults::clearMaze(Mystatus& s) {
    s.Edate.clear();
    s.EPosission.clear();
    s.ESprite.clear();
    s.Ebehave.clear();
}

void ExamResults::finishExam(Mystatus& s) {
    clearMaze(s);
    judge(s);
}

void ExamResults::judge(Mystatus& s) {
    if (s.Date == calendar::SecondStageDay) {
        NijiSiken(s);
    } else if (s.Date == calendar::CommonTestDay) {
        CenterSiken(s);
    } else {
        TeikiTesuto(s);
    }
}

void ExamResults::TeikiTesuto(Mystatus& s) {
    if (s.score == 0) {
        s.ConvName = kTestFinish;
    } else if (s.score <= 2) {  // a negative score (an edited save) counts as a bad result
        s.ConvName = kTestFinishBad;
    } else if (s.score <= 4) {
        s.ConvName = kTestFinishGood;
    } else if (s.score == 5) {
        s.ConvName = kTestFinishAll;
    }
    s.score = 0;
}

void ExamResults::CenterSiken(Mystatus& s) {
    // The lowest score of each band, best band first; 1 or less falls into the last.
    constexpr std::array<int, 5> kBandFloors = {15, 11, 9, 5, 2};
    std::size_t band = 0;
    while (band < kBandFloors.size() && s.score < kBandFloors[band]) ++band;
    s.ConvName = kCenterFinished[band];
}

void ExamResults::NijiSiken(Mystatus& s) {
    const int tier = universityTier(s.university);
    const bool passed = s.score >= passMark(tier);
    if (tier == 1) {
        s.ConvName = passed ? kTokyoPass : kTokyoFail;
    } else {
        s.ConvName = passed ? kSonotaPass : kSonotaFail;
    }
    if (!passed) s.university = kDefaultCareer;
}

} // namespace seishun
