#include "flow/ReadingModes.h"

#include "state/SceneNames.h"
#include "platform/World.h"

#include <string_view>

namespace seishun {

void ReadingModes::update() {
    if (!world().controlHeld()) heldStopped_ = false;
    // Every other screen needs the player: the week's choice, the maze, the battle, the menus.
    const std::string_view scene = world().sceneName();
    if (skip_ && !readsLines(scene)) skip_ = false;
}

void ReadingModes::setSkipMode(bool on) {
    skip_ = on;
    if (on) heldStopped_ = false;
}

bool ReadingModes::skipping() const { return skip_ || (world().controlHeld() && !heldStopped_); }

void ReadingModes::stopSkipping() {
    skip_ = false;
    if (world().controlHeld()) heldStopped_ = true;
}

double ReadingModes::autoPause(double basePause, std::size_t characters) {
    return basePause + kAutoPausePerCharacter * static_cast<double>(characters);
}

} // namespace seishun
