#include "scenes/SceneBuilders.h"

#include "flow/StatusBox.h"

namespace seishun {

void buildNewConversation(eng::World& world) { ensureStatusBox(world); }

} // namespace seishun
