#include "scenes/SceneBuilders.h"

#include "flow/StatusBox.h"

namespace seishun {

void buildTutorial(eng::World& world) { ensureStatusBox(world); }

} // namespace seishun
