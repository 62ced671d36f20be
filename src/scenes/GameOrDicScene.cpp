#include "scenes/SceneBuilders.h"

#include "flow/StatusBox.h"

namespace seishun {

void buildGameOrDic(eng::World& world) { ensureStatusBox(world); }

} // namespace seishun
