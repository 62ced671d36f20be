#pragma once

#include <string_view>

// The names scenes are loaded by, each written once: the scene registry, every controller that
// loads a scene and the successor scenes that conversation templates name all use these.
namespace seishun {

inline constexpr const char* kBootScene = "Boot";  // loaded first; it hands over to the title
inline constexpr const char* kTitleScene = "TitleDummy";
inline constexpr const char* kMenuScene = "GameOrDic";
inline constexpr const char* kTutorialScene = "Tutorial";
inline constexpr const char* kLoadScene = "LoadScene";
inline constexpr const char* kNaniwoScene = "NANIWO";
inline constexpr const char* kMovieScene = "Movie";
inline constexpr const char* kConversationScene = "NewConversation";
inline constexpr const char* kMazeScene = "Kmp";
inline constexpr const char* kBattleScene = "BattleScene";
inline constexpr const char* kDictionaryScene = "Ichiran";
inline constexpr const char* kReviewScene = "Review";
inline constexpr const char* kSettingsScene = "Settings";  // the player's settings, from the menu
inline constexpr const char* kDebugScene = "DebugScene";  // the test entry into a conversation

// The scenes where lines are read: a conversation, and the movie between weeks.
[[nodiscard]] inline bool readsLines(std::string_view scene) { return scene == kConversationScene || scene == kMovieScene; }

} // namespace seishun
