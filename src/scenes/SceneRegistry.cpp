#include "scenes/SceneRegistry.h"

#include "scenes/PictureTemplate.h"
#include "scenes/SceneBuilders.h"

#include <array>

namespace seishun {

std::span<const SceneEntry> sceneRegistry() {
    static const std::array<SceneEntry, 0> kScenes = {};
    return kScenes;
}

void registerTemplates(eng::World& world) { world.addTemplateSource(&makePictureTemplate); }

} // namespace seishun
