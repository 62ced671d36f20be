#pragma once

#include "state/Mystatus.h"

namespace seishun {

// Subject codes: an opponent's `Feature`, the battle's attack subject and the special moves all
// name a subject by these numbers.
inline constexpr int kJapaneseCode = 1;
inline constexpr int kMathCode = 2;
inline constexpr int kEnglishCode = 3;
inline constexpr int kScienceCode = 4;
inline constexpr int kSocialCode = 5;
inline constexpr int kAllSubjectsCode = 6;  // an opponent that changes subject as the battle goes on

// The student's side of one subject: the score it is fought with and the pending change that a
// beaten opponent of that subject raises.
struct Subject {
    int code;
    float Mystatus::*score;
    float Mystatus::*experience;
};

// The subject of a code 1-5, or null.
[[nodiscard]] const Subject* subjectOf(int code);

} // namespace seishun
