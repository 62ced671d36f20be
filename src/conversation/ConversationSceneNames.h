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

// The answer panels of the choice kinds, hidden until a choice shows one, and the captions of
// the answer buttons (children of the buttons, found by name once the buttons exist).
inline constexpr const char* kChoiseCanvas = "ChoiseCanvas";
inline constexpr const char* kTwoChoise = "TwoChoise";  // children of the choice canvas
inline constexpr const char* kThreeChoise = "ThreeChoise";
inline constexpr const char* kChoise2_1Text = "Choise2_1Text";
inline constexpr const char* kChoise2_2Text = "Choise2_2Text";
inline constexpr const char* kChoiseText3_0 = "ChoiseText3_0";
inline constexpr const char* kChoiseText3_1 = "ChoiseText3_1";
inline constexpr const char* kChoiseText3_2 = "ChoiseText3_2";

// The answer button templates a choice uses where its template names none; a template may
// name any of them for any answer.
inline constexpr const char* kChoiseButton2_1 = "ChoiseButton2_1";
inline constexpr const char* kChoiseButton2_2 = "ChoiseButton2_2";
inline constexpr const char* kChoiseButton3_0 = "ChoiseButton3_0";
inline constexpr const char* kChoiseButton3_1 = "ChoiseButton3_1";
inline constexpr const char* kChoiseButton3_2 = "ChoiseButton3_2";
inline constexpr const char* kChoiseButtonTemplates[] = {kChoiseButton2_1, kChoiseButton2_2, kChoiseButton3_0, kChoiseButton3_1,
                                                        kChoiseButton3_2};

} // namespace seishun
