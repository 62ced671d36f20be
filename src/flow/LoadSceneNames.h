#pragma once

// Object names of "LoadScene" that its controllers find each other and their buttons by.
namespace seishun {

inline constexpr const char* kGameManager = "GameManager";
inline constexpr const char* kMessageUI = "MessageUI";
inline constexpr const char* kChoicePanel = "HaikeiGreen";
inline constexpr const char* kContinueButton = "Continue";
inline constexpr const char* kBeginningButton = "Beginning";
inline constexpr const char* kContinueYes = "Cyes";
inline constexpr const char* kContinueNo = "Cno";
inline constexpr const char* kBeginningYes = "Byes";
inline constexpr const char* kBeginningNo = "Bno";
inline constexpr const char* kNameYes = "Nyes";
inline constexpr const char* kNameNo = "Nno";
inline constexpr const char* kDecideButton = "Decide";
inline constexpr const char* kNameInput = "NameInput";
inline constexpr const char* kBackButton = "Back";  // to the menu, until a student is being named
inline constexpr const char* kQuestionLabel = "Question";            // on each yes button
inline constexpr const char* kStoredStudentLabel = "StoredStudent";  // under "Continue"

} // namespace seishun
