#pragma once

#include <array>

namespace seishun {

// The ten exam dates (date codes) on which the week's conversation leads into the maze: the
// eight periodic tests, the common test and the second-stage exam.
inline constexpr int kCommonTestDate = 3013;
inline constexpr int kSecondStageDate = 3023;
inline constexpr std::array<int, 10> kExamDates = {1031, 1073, 1123, 2031, 2073, 2123,
                                                   kCommonTestDate, kSecondStageDate, 3073, 3123};

} // namespace seishun
