#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The fixed tables by which an event conversation routes the student; its dates are in the
// game's calendar (state/Calendar.h).
namespace seishun::events {

inline constexpr std::array<std::string_view, 6> GirlFriends = {"Sakura", "Nasu", "Ueno", "Echizen", "Kamokawa", "Uozu"};

// The number of numbered hints ("Hint1" ... "Hint13"); "Hint0" is for the very first student.
inline constexpr int HintNum = 13;

// Characters who never come by chance: they are met in dated events only. Sandwich is one of
// them, so no chance encounter ever picks among his episodes.
inline constexpr std::array<std::string_view, 5> NeverByChance = {"Oharai", "Sakura", "Nagasaki", "Josco", "Sandwich"};

// Characters whom a girlfriend conversation never meets by chance: the event conversation's
// list and Echizen.
inline constexpr std::array<std::string_view, 6> GirlfriendNeverByChance = {"Oharai", "Sakura", "Echizen", "Nagasaki", "Sandwich", "Josco"};

template <class Table, class Value>
[[nodiscard]] constexpr bool holds(const Table& table, const Value& value) {
    return std::find(table.begin(), table.end(), value) != table.end();
}

} // namespace seishun::events
