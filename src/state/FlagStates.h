#pragma once

#include <string_view>

namespace seishun {

// The story flag states held in the record's FlagStateList (the names of `Bifurcation`).
inline constexpr std::string_view kStateNull = "Null";
inline constexpr std::string_view kStateGood = "Good";
inline constexpr std::string_view kStateBad = "Bad";
inline constexpr std::string_view kStateFinished = "Finished";
inline constexpr std::string_view kStateDating = "Dating";
inline constexpr std::string_view kStateDivorced = "Divorced";

// The story ended with the character: it counts in the lifetime records and earns an ending.
[[nodiscard]] constexpr bool endedWithCharacter(std::string_view state) {
    return state == kStateDating || state == kStateFinished;
}

// The story can go no further: the character is met neither by chance nor by going out.
[[nodiscard]] constexpr bool storyClosed(std::string_view state) {
    return endedWithCharacter(state) || state == kStateDivorced;
}

} // namespace seishun
