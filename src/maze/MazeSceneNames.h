#pragma once

// The objects of scene "Kmp" that the maze controller finds by name.
namespace seishun {

inline constexpr const char* kMapsprite = "Mapsprite";        // the grid container of the tiles, carrying the controller
inline constexpr const char* kPlayerCanvas = "PlayerCanvas";  // parent of the tokens
inline constexpr const char* kMazeCanvas = "Canvas";          // the interface
inline constexpr const char* kLoding = "Loding";              // children of the interface: the loading cover
inline constexpr const char* kTimeOverBanner = "TimeOver";    // and the time-over banner
inline constexpr const char* kYourHp = "YourHp";              // the gauges
inline constexpr const char* kYourMp = "YourMp";
// The move controls, as the set-up renames them; a press is told apart by these names.
inline constexpr const char* kUpMoveButton = "UpMoveButton";
inline constexpr const char* kLeftMoveButton = "LeftMoveButton";
inline constexpr const char* kRightMoveButton = "RightMoveButton";
inline constexpr const char* kDownMoveButton = "DownMoveButton";
// The tokens under the player canvas, and the tiles under the grid container.
inline constexpr const char* kPlayerToken = "PPP";
inline constexpr const char* kMonsterTokenPrefix = "ENEMY";  // followed by the monster's index
inline constexpr const char* kTilePrefix = "Map";            // followed by the cell index
// The pictures of the floor and the player.
inline constexpr const char* kFloorPicture = "floor";
inline constexpr const char* kPlayerPicture = "donjonplayer_demo";

} // namespace seishun
