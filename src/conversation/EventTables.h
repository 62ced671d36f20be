#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The fixed tables by which an event conversation routes the student (dates are date codes).
namespace seishun::events {

// Dates of the dated events ("StaticEvent" + date). 1073, 2073 and 3073 stand twice; only
// membership counts. 1040 is no date the game reaches (weeks are numbered from 1).
inline constexpr std::array StaticEventDay = {
    1040, 1042, 1054, 1063, 1071, 1073, 1074, 1084, 1094, 1104, 1123, 1124, 1012, 1022, 1031, 1032,
    2041, 2054, 2063, 2071, 2073, 2074, 2084, 2094, 2104, 2123, 2124, 2012, 2022, 2031, 2032,
    3041, 3043, 3054, 3063, 3071, 3073, 3074, 3084, 3094, 3103, 3112, 3123, 3124, 3012, 3013, 3022, 3023,
    1073, 2073, 3073,
};

// Dated events at which a girlfriend shows.
inline constexpr std::array StaticEventDayDate = {1071, 1094, 1022, 2071, 2094, 2022, 3071, 3094, 3022};

inline constexpr std::array<std::string_view, 6> GirlFriends = {"Sakura", "Nasu", "Ueno", "Echizen", "Kamokawa", "Uozu"};

// The baseball tournament dates, and the professional draft date.
inline constexpr std::array Baseballs = {1063, 2063, 3063};
inline constexpr std::array Draft = {3103};

inline constexpr int CommonTestDay = 3013;
inline constexpr int SecondStageDay = 3023;
inline constexpr int KoshienMentalDay = 3063;  // a Movie-bound conversation adds the club's spirit to MENTAL

// The number of numbered hints ("Hint1" ... "Hint13"); "Hint0" is for the very first student.
inline constexpr int HintNum = 13;

// Characters who never come by chance: they are met in dated events only. Sandwich is one of
// them, so no chance encounter ever picks among his episodes.
inline constexpr std::array<std::string_view, 5> NeverByChance = {"Oharai", "Sakura", "Nagasaki", "Josco", "Sandwich"};

template <class Table, class Value>
[[nodiscard]] constexpr bool holds(const Table& table, const Value& value) {
    return std::find(table.begin(), table.end(), value) != table.end();
}

} // namespace seishun::events
