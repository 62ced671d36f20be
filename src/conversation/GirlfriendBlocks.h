#pragma once

#include "state/GameEnums.h"

#include <array>

namespace seishun {

// The script layout of a girlfriend conversation: the student's opening, then one block of lines
// for each of five girlfriends in this order, then closing lines if any. A block is shown only
// while its girlfriend is dating the student, and showing it ends the relationship.
struct GirlfriendBlock {
    FlagName flag;
    int lines;
};

inline constexpr int kStudentOpeningLines = 2;
inline constexpr std::array<GirlfriendBlock, 5> kGirlfriendBlocks = {{
    {FlagName::UenoFlag, 3},
    {FlagName::NasuFlag, 3},
    {FlagName::KamokawaFlag, 3},
    {FlagName::UozuFlag, 3},
    {FlagName::EchizenFlag, 3},
}};

// The lines a girlfriend template needs at least: the opening and every block (17).
[[nodiscard]] constexpr int girlfriendLayoutLines() {
    int lines = kStudentOpeningLines;
    for (const auto& block : kGirlfriendBlocks) lines += block.lines;
    return lines;
}

} // namespace seishun
