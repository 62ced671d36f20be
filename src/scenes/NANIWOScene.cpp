#include "scenes/SceneBuilders.h"

#include "flow/StatusBox.h"

namespace seishun {

void buildNANIWO(eng::World& world) { ensureStatusBox(world); }

} // namespace seishun
