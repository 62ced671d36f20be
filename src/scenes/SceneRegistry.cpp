#include "scenes/SceneRegistry.h"

#include "conversation/ConversationFactory.h"
#include "scenes/BattleTemplates.h"
#include "scenes/ChoiseButtonTemplates.h"
#include "scenes/MazeTokenTemplate.h"
#include "scenes/CollectionTemplates.h"
#include "scenes/PictureTemplate.h"
#include "scenes/HelpWidgets.h"
#include "scenes/SceneBuilders.h"
#include "state/SceneNames.h"

#include <array>

namespace seishun {

std::span<const SceneEntry> sceneRegistry() {
    // Every scene of the game.
    static const std::array kScenes = {
        SceneEntry{kTitleScene, &buildTitleDummy},
        SceneEntry{kMenuScene, &buildGameOrDic},
        SceneEntry{kTutorialScene, &buildTutorial},
        SceneEntry{kLoadScene, &buildLoadScene},
        SceneEntry{kNaniwoScene, &buildNANIWO},
        SceneEntry{kMovieScene, &buildMovie},
        SceneEntry{kConversationScene, &buildNewConversation},
        SceneEntry{kMazeScene, &buildKmp},
        SceneEntry{kBattleScene, &buildBattleScene},
        SceneEntry{kDictionaryScene, &buildIchiran},
        SceneEntry{kReviewScene, &buildReview},
        SceneEntry{kSettingsScene, &buildSettings},
        SceneEntry{kDebugScene, &buildDebugScene},
    };
    return kScenes;
}

void registerTemplates(eng::World& world) {
    world.addTemplateSource(&makeConversationTemplate);
    world.addTemplateSource(&makePictureTemplate);
    registerChoiseButtonTemplates(world);
    registerMazeTokenTemplate(world);
    registerCollectionTemplates(world);
    registerBattleTemplates(world);
    registerHelp(world);
}

} // namespace seishun
