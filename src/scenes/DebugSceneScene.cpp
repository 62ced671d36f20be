#include "scenes/SceneRegistry.h"

#include "flow/DebugScene.h"
#include "flow/StatusBox.h"
#include "state/SceneNames.h"

namespace seishun {

// The test entry: straight into the conversation named by the record's ConvName.
void buildDebugScene(eng::World& world) {
    ensureStatusBox(world);
    world.create(kDebugScene).add<DebugScene>();  // the scene's one object bears its name
}

} // namespace seishun
