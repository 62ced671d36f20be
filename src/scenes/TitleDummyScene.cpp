#include "scenes/SceneBuilders.h"

#include "flow/StatusBox.h"

namespace seishun {

void buildTitleDummy(eng::World& world) { ensureStatusBox(world); }

} // namespace seishun
