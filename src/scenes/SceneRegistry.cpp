#include "scenes/SceneRegistry.h"

#include "conversation/ConversationFactory.h"
#include "scenes/ChoiseButtonTemplates.h"
#include "scenes/PictureTemplate.h"
#include "scenes/SceneBuilders.h"

#include <array>

namespace seishun {

std::span<const SceneEntry> sceneRegistry() {
    // Scenes of later parts of the game ("Kmp", "BattleScene", "Ichiran", "Review") join this
    // list as they are built; until then loading one logs that it does not exist yet.
    static const std::array kScenes = {
        SceneEntry{"TitleDummy", &buildTitleDummy},
        SceneEntry{"GameOrDic", &buildGameOrDic},
        SceneEntry{"Tutorial", &buildTutorial},
        SceneEntry{"LoadScene", &buildLoadScene},
        SceneEntry{"NANIWO", &buildNANIWO},
        SceneEntry{"Movie", &buildMovie},
        SceneEntry{"NewConversation", &buildNewConversation},
        SceneEntry{"DebugScene", &buildDebugScene},
    };
    return kScenes;
}

void registerTemplates(eng::World& world) {
    world.addTemplateSource(&makeConversationTemplate);
    world.addTemplateSource(&makePictureTemplate);
    registerChoiseButtonTemplates(world);
}

} // namespace seishun
