/*
 * Registers a builder for each scene in the registry, a boot scene that just loads the title, and
 * the templates.
 */
#include "scenes/GameScenes.h"

#include "scenes/SceneRegistry.h"
#include "state/SceneNames.h"

namespace seishun {

void registerGame(eng::World& world) {
    for (const auto& scene : sceneRegistry()) world.registerScene(scene.name, scene.build);
    world.registerScene(kBootScene, [](eng::World& w) { w.loadScene(kTitleScene); });
    registerTemplates(world);
}

} // namespace seishun
