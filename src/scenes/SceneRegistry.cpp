/*
 * Holds the table that ties scene names to their builders and hands it to the world. registerGame
 * passes the builders on as function pointers, then adds the boot scene, the template sources and
 * the templates that register themselves. The boot scene stays out of the table, so code that
 * walks sceneRegistry() does not meet it.
 */
#include "scenes/SceneRegistry.h"

#include "conversation/ConversationFactory.h"
#include "scenes/BattleTemplates.h"
#include "scenes/ChoiseButtonTemplates.h"
#include "scenes/CollectionTemplates.h"
#include "scenes/HelpWidgets.h"
#include "scenes/MazeTokenTemplate.h"
#include "scenes/PictureTemplate.h"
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

void registerGame(eng::World& world) {
    for (const auto& scene : sceneRegistry()) world.registerScene(scene.name, scene.build);
    world.registerScene(kBootScene, [](eng::World& w) { w.loadScene(kTitleScene); });
    world.addTemplateSource(&makeConversationTemplate);
    // Returns false for a name that has no picture.
    world.addTemplateSource(&makePictureTemplate);
    registerChoiseButtonTemplates(world);
    registerMazeTokenTemplate(world);
    registerCollectionTemplates(world);
    registerBattleTemplates(world);
    registerHelp(world);
}

} // namespace seishun
