#include "flow/DebugScene.h"

#include "flow/SceneNames.h"
#include "platform/World.h"

namespace seishun {

void DebugScene::start() { world().loadScene(kConversationScene); }

} // namespace seishun
