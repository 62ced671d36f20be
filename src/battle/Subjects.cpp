/*
 * Ties each subject code to two member pointers of Mystatus, so one table serves whichever student
 * record the caller applies them to.
 */
#include "battle/Subjects.h"

#include <array>

namespace seishun {

namespace {
constexpr std::array<Subject, 5> kSubjects = {{
    {kJapaneseCode, &Mystatus::Japanese, &Mystatus::DELTAJapanese},
    {kMathCode, &Mystatus::Math, &Mystatus::DELTAMath},
    {kEnglishCode, &Mystatus::English, &Mystatus::DELTAEnglish},
    {kScienceCode, &Mystatus::Science, &Mystatus::DELTAScience},
    {kSocialCode, &Mystatus::Social, &Mystatus::DELTASocial},
}};
} // namespace

// kAllSubjectsCode has no row, so it gives null too.
const Subject* subjectOf(int code) {
    for (const auto& subject : kSubjects) {
        if (subject.code == code) return &subject;
    }
    return nullptr;
}

} // namespace seishun
