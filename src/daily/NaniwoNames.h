#pragma once

// Object names of scene "NANIWO" that its controller finds and its press handler switches on;
// the scene builder names the objects with these.
namespace seishun::naniwo {

inline constexpr const char* kSystem = "NANIWOSYSTEM";  // the screen's own controller
inline constexpr const char* kBackground = "BackGround";
inline constexpr const char* kHumanCanvas = "HumanCanvas";  // the figure slides in under it
inline constexpr const char* kAllData = "ALLDATA";          // parent of the two layers below
inline constexpr const char* kMessageCanvas = "MessageCanvas";
inline constexpr const char* kSelectCanvas = "DoSelectCanvas";
inline constexpr const char* kSerihuText = "SerihuText";  // the week's message
inline constexpr const char* kPicture = "Picture";        // a people button's figure
inline constexpr const char* kCaption = "Caption";        // ... and the person's name
inline constexpr const char* kNobodyText = "NobodyText";  // the people menu when nobody can be met

// The buttons of the menus.
inline constexpr const char* kStudy = "Study";
inline constexpr const char* kClubActive = "Club active";
inline constexpr const char* kMovement = "Movement";
inline constexpr const char* kLest = "Lest";
inline constexpr const char* kBack1 = "Back1";
inline constexpr const char* kBack2 = "Back2";
inline constexpr const char* kStudyJapanese = "StudyJapanese";
inline constexpr const char* kStudyMath = "StudyMath";
inline constexpr const char* kStudyScience = "StudyScience";
inline constexpr const char* kStudySocial = "StudySocial";
inline constexpr const char* kStudyEnglish = "StudyEnglish";
inline constexpr const char* kHuman1 = "Human1";
inline constexpr const char* kHuman2 = "Human2";
inline constexpr const char* kHuman3 = "Human3";

} // namespace seishun::naniwo
