#pragma once

#include <array>
#include <string>
#include <string_view>

// The game's dates, each written once. A date code is grade * 1000 + month * 10 + week (grade
// 1 to 3, month 1 to 12, week 1 to 4); a school year runs from April to March under one grade.
namespace seishun::calendar {

inline constexpr int kFirstWeek = 1041;
inline constexpr int kSecondYearStart = 2041;
inline constexpr int kThirdYearStart = 3041;
inline constexpr int CommonTestDay = 3013;
inline constexpr int SecondStageDay = 3023;
inline constexpr int kLastWeek = SecondStageDay;  // the last week played ends with the second-stage exam
inline constexpr int kGraduationDay = 3031;      // no week follows it; on it the endings are told
// The last tournament: a Movie-bound conversation adds the club's spirit to MENTAL.
inline constexpr int KoshienMentalDay = 3063;
// No week of the game (weeks are numbered from 1); the dated events' list names it all the same.
inline constexpr int kNoDate = 1040;

// The periodic tests of each school year: July, December and March.
inline constexpr int kJulyTest1 = 1073;
inline constexpr int kDecemberTest1 = 1123;
inline constexpr int kMarchTest1 = 1031;
inline constexpr int kJulyTest2 = 2073;
inline constexpr int kDecemberTest2 = 2123;
inline constexpr int kMarchTest2 = 2031;
inline constexpr int kJulyTest3 = 3073;
inline constexpr int kDecemberTest3 = 3123;

// The ten exam dates (a maze each): the periodic tests, the common test and the second stage.
inline constexpr std::array ExamDay = {kJulyTest1, kDecemberTest1, kMarchTest1, kJulyTest2,    kDecemberTest2,
                                       kMarchTest2, kJulyTest3,    kDecemberTest3, CommonTestDay, SecondStageDay};

// The first weeks of the second and third years, on which the transition offers an advert.
inline constexpr std::array kAdvertDays = {kSecondYearStart, kThirdYearStart};

// Dates of the dated events ("StaticEvent" + date). 1073, 2073 and 3073 stand twice; only
// membership counts.
inline constexpr std::array StaticEventDay = {
    kNoDate, 1042, 1054, 1063, 1071, 1073, 1074, 1084, 1094, 1104, 1123, 1124, 1012, 1022, 1031, 1032,
    kSecondYearStart, 2054, 2063, 2071, 2073, 2074, 2084, 2094, 2104, 2123, 2124, 2012, 2022, 2031, 2032,
    kThirdYearStart, 3043, 3054, KoshienMentalDay, 3071, 3073, 3074, 3084, 3094, 3103, 3112, 3123, 3124, 3012,
    CommonTestDay, 3022, SecondStageDay,
    1073, 2073, 3073,
};

// The girlfriend conversation's own dated events: it adds 1041, 1092, 1011, 2092, 2011, 3111
// and 3011 and lacks 1042, 3103 and 3112. 1073, 2073 and 3073 stand twice here too.
inline constexpr std::array GirlfriendStaticEventDay = {
    kNoDate, kFirstWeek, 1054, 1063, 1071, 1073, 1074, 1084, 1092, 1094, 1104, 1123, 1124, 1011, 1012, 1022, 1031, 1032,
    kSecondYearStart, 2054, 2063, 2071, 2073, 2074, 2084, 2092, 2094, 2104, 2123, 2124, 2011, 2012, 2022, 2031, 2032,
    kThirdYearStart, 3043, 3054, KoshienMentalDay, 3071, 3073, 3074, 3084, 3094, 3111, 3123, 3124, 3011, 3012,
    CommonTestDay, 3022, SecondStageDay,
    1073, 2073, 3073,
};

// Dated events at which a girlfriend shows.
inline constexpr std::array StaticEventDayDate = {1071, 1094, 1022, 2071, 2094, 2022, 3071, 3094, 3022};

// The baseball tournament dates, and the professional draft date.
inline constexpr std::array Baseballs = {1063, 2063, KoshienMentalDay};
inline constexpr std::array Draft = {3103};

// The conversation of a dated event: "StaticEvent" + its date code ("StaticEvent1041").
inline constexpr std::string_view kDatedEventPrefix = "StaticEvent";
[[nodiscard]] inline std::string datedEventName(int date) { return std::string(kDatedEventPrefix) + std::to_string(date); }

} // namespace seishun::calendar
