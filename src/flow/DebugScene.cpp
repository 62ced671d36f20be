/*
 * Jumps straight to the conversation scene without changing the record first.
 */
#include "flow/DebugScene.h"

#include "platform/World.h"
#include "state/SceneNames.h"

namespace seishun {

void DebugScene::start() { world().loadScene(kConversationScene); }

} // namespace seishun
