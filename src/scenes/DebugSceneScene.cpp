#include "scenes/SceneRegistry.h"

#include "flow/DebugScene.h"
#include "flow/StatusBox.h"

namespace seishun {

// The test entry: straight into the conversation named by the record's ConvName.
void buildDebugScene(eng::World& world) {
    ensureStatusBox(world);
    world.create("DebugScene").add<DebugScene>();
}

} // namespace seishun
