#pragma once

namespace eng {
class Object;
class World;
} // namespace eng

namespace seishun {

// The small controls that open the comforts from the menu and the week's screen.
inline constexpr const char* kSettingsButton = "SettingsButton";  // the settings
inline constexpr const char* kStatusButton = "StatusButton";      // the status sheet (week's screen)
inline constexpr const char* kHelpButton = "HelpButton";          // the help ("?")

// On the menu, at its upper right: the settings screen and the help.
void makeMenuControls(eng::World& world, eng::Object& canvas);
// On the week's screen with its menu, at the lower left: status, settings and help, laid over
// the screen so that the week stays as it is.
void makeWeekControls(eng::World& world, eng::Object& parent);

} // namespace seishun
