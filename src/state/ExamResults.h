#pragma once

#include <array>
#include <string_view>

namespace seishun {

class Mystatus;

// The end of an exam, shared by the maze (time-over) and the battle (last monster beaten, battle
// lost, escape with no monster left): the exam score becomes the name of the result conversation
// and, for the second-stage exam, a pass or a failure. Pure functions on the record: the caller
// switches the music and loads the conversation scene.
class ExamResults {
public:
    // Result conversations of the periodic tests.
    static constexpr std::string_view kTestFinish = "Test_finish";
    static constexpr std::string_view kTestFinishBad = "Test_finish_Bad";
    static constexpr std::string_view kTestFinishGood = "Test_finish_Good";
    static constexpr std::string_view kTestFinishAll = "Test_finish_all";
    // Result conversations of the common test, from the best band to the worst.
    static constexpr std::array<std::string_view, 6> kCenterFinished = {
        "CenterFinished1", "CenterFinished2", "CenterFinished3", "CenterFinished4", "CenterFinished5", "CenterFinished6"};
    // Result conversations of the second-stage exam.
    static constexpr std::string_view kTokyoPass = "TokyoPass";
    static constexpr std::string_view kTokyoFail = "TokyoFail";
    static constexpr std::string_view kSonotaPass = "SonotaPass";
    static constexpr std::string_view kSonotaFail = "SonotaFail";
    // Every name above, for the content checker.
    static constexpr std::array<std::string_view, 14> kAllResultNames = {
        kTestFinish,        kTestFinishBad,     kTestFinishGood,    kTestFinishAll,     kCenterFinished[0],
        kCenterFinished[1], kCenterFinished[2], kCenterFinished[3], kCenterFinished[4], kCenterFinished[5],
        kTokyoPass,         kTokyoFail,         kSonotaPass,        kSonotaFail};

    // The tier of a career text: 1 for the hardest university ... 5 for any value not listed
    // (the other universities, "浪人" and the other careers).
    [[nodiscard]] static int universityTier(std::string_view university);
    // The second-stage score a tier needs: 30, 20, 15, 8 or 4.
    [[nodiscard]] static int passMark(int tier);

    // Empties the four monster lists of the record's maze.
    static void clearMaze(Mystatus& s);
    // The exam ends: empties the four monster lists, so that the next maze date starts fresh,
    // then judges the score by the record's date.
    static void finishExam(Mystatus& s);
    // Judges the score by the record's date: the second-stage exam, the common test, or else a
    // periodic test.
    static void judge(Mystatus& s);

    // Periodic test: `ConvName` by `score` (a score above 5 leaves it alone), then `score` ← 0.
    static void TeikiTesuto(Mystatus& s);
    // Common test: `ConvName` by `score`; the score carries on into the second-stage exam.
    static void CenterSiken(Mystatus& s);
    // Second-stage exam: pass or fail against the tier's mark; a failure sets `university` to
    // "浪人". The score is kept.
    static void NijiSiken(Mystatus& s);
};

} // namespace seishun
