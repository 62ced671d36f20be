#pragma once

namespace eng {
class World;
}

// The templates the battle scene makes its buttons and its message window from.
namespace seishun {

// Command buttons: each carries a MainBattle of its own that takes its press.
inline constexpr const char* kFightTemplate = "BattleCommand/Fight";
inline constexpr const char* kConversationTemplate = "BattleCommand/Conversation";
inline constexpr const char* kItemTemplate = "BattleCommand/Item";
inline constexpr const char* kEscapeTemplate = "BattleCommand/Escape";
inline constexpr const char* kAttackTemplate = "BattleCommand/Attack";
inline constexpr const char* kWeaponTemplate = "BattleCommand/Weapon";
inline constexpr const char* kDefenceTemplate = "BattleCommand/Defence";
inline constexpr const char* kBackTemplate = "BattleCommand/Back";
inline constexpr const char* kJapaneseTemplate = "BattleCommand/Japanese";
inline constexpr const char* kMathTemplate = "BattleCommand/Math";
inline constexpr const char* kEnglishTemplate = "BattleCommand/English";
inline constexpr const char* kScienceTemplate = "BattleCommand/Science";
inline constexpr const char* kSocialTemplate = "BattleCommand/Social";
// The message window: its panel along the bottom edge, the text and the click icon.
inline constexpr const char* kBattleMessageTemplate = "BattleMessage";
// An item tile: the item's picture over its name; it carries an Item of its own.
inline constexpr const char* kItemButtonTemplate = "BattleItemButton";

// The size of a command button, which is also the cell of the command grid.
inline constexpr float kCommandWidth = 150;
inline constexpr float kCommandHeight = 46;
// The size of an item tile, which is also the cell of the item grid.
inline constexpr float kItemTileSize = 70;

void registerBattleTemplates(eng::World& world);

} // namespace seishun
