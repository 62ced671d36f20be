#pragma once

#include "platform/World.h"

#include <span>

namespace seishun {

struct SceneEntry {
    const char* name;
    void (*build)(eng::World&);
};

// Every scene of the game, by the name it is loaded with.
[[nodiscard]] std::span<const SceneEntry> sceneRegistry();

// Template sources: pictures by name, conversation templates, the game's own prefabs.
void registerTemplates(eng::World& world);

} // namespace seishun
