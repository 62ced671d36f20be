#pragma once

// The objects of scene "BattleScene" that the battle and the item panel find by name, and the
// names the battle gives its command buttons (the command handler tells a press by them).
namespace seishun {

inline constexpr const char* kBattleManager = "GameManager";   // the records and the controllers
inline constexpr const char* kCommandCanvas = "ForButton";     // parent of every command button
inline constexpr const char* kBattleMessageWindow = "MessageUI";
inline constexpr const char* kEnemyGauge = "EnemyHp";
inline constexpr const char* kHpGauge = "YourHp";
inline constexpr const char* kMpGauge = "MP";
inline constexpr const char* kClickIconPath = "Panel/Image";  // in the message window
inline constexpr const char* kItemBox = "ItemBox";            // parent of the item buttons
inline constexpr const char* kItemButtonPicture = "Picture";  // the child of an item button showing the item
inline constexpr const char* kItemExplanations = "ireteoku";  // one child per explanation key
inline constexpr const char* kUseButton = "use";
inline constexpr const char* kItemBackButton = "back";

// Command buttons, menu by menu.
inline constexpr const char* kFightCommand = "Fight";
inline constexpr const char* kConversationCommand = "Conversation";
inline constexpr const char* kItemCommand = "Item";
inline constexpr const char* kEscapeCommand = "Escape";
inline constexpr const char* kAttackCommand = "Attack";
inline constexpr const char* kWeaponCommand = "Weapon";
inline constexpr const char* kDefenceCommand = "Defence";
inline constexpr const char* kBackCommand = "Back";
inline constexpr const char* kJapaneseCommand = "Japanese";
inline constexpr const char* kMathCommand = "Math";
inline constexpr const char* kEnglishCommand = "English";
inline constexpr const char* kScienceCommand = "Science";
inline constexpr const char* kSocialCommand = "Social";
inline constexpr const char* kBack2Command = "Back2";
inline constexpr const char* kBack3Command = "Back3";
inline constexpr const char* kDebugCommand = "Debug";  // only where a scene holds a button of that name

} // namespace seishun
