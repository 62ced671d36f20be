#pragma once

// The names scenes are loaded by; they are the contract with the scene registry.
namespace seishun {

inline constexpr const char* kTitleScene = "TitleDummy";
inline constexpr const char* kMenuScene = "GameOrDic";
inline constexpr const char* kTutorialScene = "Tutorial";
inline constexpr const char* kLoadScene = "LoadScene";
inline constexpr const char* kNaniwoScene = "NANIWO";
inline constexpr const char* kMovieScene = "Movie";
inline constexpr const char* kConversationScene = "NewConversation";
inline constexpr const char* kDictionaryScene = "Ichiran";
inline constexpr const char* kReviewScene = "Review";

} // namespace seishun
