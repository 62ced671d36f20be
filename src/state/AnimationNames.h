#pragma once

#include <array>

// The transition animations of scene "Movie", by the names the record's `MovieName` holds:
// the week's choice and the conversations name one, the transition plays it and the scene
// builder makes one animation object of each name.
namespace seishun {

inline constexpr const char* kStudyGoodAnime = "StudyGood";
inline constexpr const char* kStudyNormalAnime = "StudyNormal";
inline constexpr const char* kStudyBadAnime = "StudyBad";
inline constexpr const char* kClubAnime = "Club";
inline constexpr const char* kLestAnime = "Lest";
inline constexpr const char* kNextDayAnime = "NextDay";  // the end of a week
// The shut-in road: each hands over to the next, slower one.
inline constexpr const char* kShutInAnime = "NextNextNextDay";
inline constexpr const char* kShutIn2Anime = "NextNextNextDay2";
inline constexpr const char* kShutIn3Anime = "NextNextNextDay3";

inline constexpr std::array kAnimations = {kStudyGoodAnime, kStudyNormalAnime, kStudyBadAnime, kClubAnime,   kLestAnime,
                                           kNextDayAnime,   kShutInAnime,      kShutIn2Anime,   kShutIn3Anime};

} // namespace seishun
