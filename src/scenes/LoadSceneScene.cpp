#include "scenes/SceneBuilders.h"

#include "flow/StatusBox.h"

namespace seishun {

void buildLoadScene(eng::World& world) { ensureStatusBox(world); }

} // namespace seishun
