#pragma once

#include "platform/World.h"

namespace seishun {

// The current student's card for the week's screen: the control "OpenButton" under `layer`
// and the card panel on a canvas of its own above every other layer.
void buildStudentCard(eng::World& world, eng::Object& layer);

} // namespace seishun
