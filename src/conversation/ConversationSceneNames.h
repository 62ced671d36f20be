#pragma once

// The objects of scene "NewConversation" that the conversation controllers find by name.
namespace seishun {

inline constexpr const char* kSerihuText = "SerihuText";            // the line being typed
inline constexpr const char* kMessageCanvas = "MessageCanvas";      // message window and bubbles
inline constexpr const char* kLeftBubble = "LeftBubble";            // children of the message canvas
inline constexpr const char* kRightBubble = "RightBubble";
inline constexpr const char* kHumanCanvas = "HumanCanvas";          // parent of the actors
inline constexpr const char* kBackGroundCanvas = "BackGroundCanvas";  // parent of the background
inline constexpr const char* kFlashCanvas = "Canvas";               // the wait flash goes under it

} // namespace seishun
