#pragma once

#include <span>
#include <string>
#include <string_view>

namespace seishun {

// A special move as the battle knows it: the name that `KillList` and its button carry, the
// picture template of the button ("Kill/" + key) and the subject it strikes in.
struct SpecialMove {
    std::string name;
    std::string_view pictureKey;
    int subject;
};

// The five moves, in the order of the move enumeration.
[[nodiscard]] std::span<const SpecialMove> specialMoves();
// The move of that name, or null for a name the battle does not know.
[[nodiscard]] const SpecialMove* specialMoveNamed(std::string_view name);

inline constexpr std::string_view kSpecialMovePictureFolder = "Kill/";

} // namespace seishun
