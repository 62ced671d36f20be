#include "scenes/SceneBuilders.h"

#include "flow/StatusBox.h"

namespace seishun {

void buildMovie(eng::World& world) { ensureStatusBox(world); }

} // namespace seishun
