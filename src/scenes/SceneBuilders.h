#pragma once

#include "platform/World.h"

// One builder per scene: its objects, layout values and widgets, and which controller sits
// where. Each is defined in the file named after the scene.
namespace seishun {

} // namespace seishun
