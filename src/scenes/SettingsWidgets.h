#pragma once

#include "flow/Overlay.h"

namespace eng {
class Object;
class World;
} // namespace eng

namespace seishun {

// The settings panel "Settings" with its SettingsPanel controller: the scene "Settings" shows it
// on a screen of its own, the week's screen lays it over itself.
eng::Object& makeSettingsPanel(eng::World& world, int sortOrder, Overlay::Close onClose);

} // namespace seishun
