#pragma once

#include <string_view>

namespace seishun {
class Mystatus;
}

namespace app {

// What a player who aims at a university spends in the exam of the day. Every monster beaten is
// a mark, and the one sure and cheap way to beat one is a special move of its subject (mental
// strength and one exchange of exam time), so the plan is a budget of mental strength: what this
// exam may spend, and what stays for the two entrance exams at the end. The food that restores
// mental strength or adds exam time is kept for those two and eaten there.
class ExamPlan {
public:
    // How far the plan looks: to the entrance exams (the reserves and the kept food above), or
    // only to the exam of the day (the same share of mental strength kept in every exam, and food
    // never kept back).
    enum class Horizon { EntranceExams, ThisExam };
    explicit ExamPlan(Horizon horizon = Horizon::EntranceExams) : horizon_(horizon) {}

    // Sets the budget on the first look at an exam (later looks on the same date keep it).
    void look(const seishun::Mystatus& s);

    // The foods kept for the entrance exams are eaten in this exam.
    [[nodiscard]] bool eatsKeptFood() const { return eatsKeptFood_; }
    // A special move may be made now: mental strength for it, and the reserve left after it.
    [[nodiscard]] bool affordsMove(const seishun::Mystatus& s) const;
    // The food that makes a move affordable when mental strength alone does not; empty when none
    // is to be eaten.
    [[nodiscard]] std::string_view foodForMove(const seishun::Mystatus& s) const;
    // The food that adds exam time, when the time runs short with monsters and moves left;
    // empty otherwise.
    [[nodiscard]] std::string_view foodForTime(const seishun::Mystatus& s) const;

    // The moves the budget still allows, food included where it is eaten; and as it allowed them
    // on the exam's first look.
    [[nodiscard]] int movesLeft(const seishun::Mystatus& s) const;
    [[nodiscard]] int movesAtStart() const { return movesAtStart_; }

    // After the common test: the second-stage marks this student may expect from the mental
    // strength and food left (the dragon first, then one mark a move).
    [[nodiscard]] static int expectedSecondStageMarks(const seishun::Mystatus& s);

private:
    [[nodiscard]] float foodMental(const seishun::Mystatus& s) const;

    Horizon horizon_;
    int date_ = 0;
    bool eatsKeptFood_ = false;
    float keep_ = 0;   // of mental strength and the food kept together, left after the exam
    float floor_ = 0;  // of mental strength itself, left after each move
    int movesAtStart_ = 0;
};

} // namespace app
