#pragma once

#include "platform/World.h"

#include <span>

// Every scene of the game: its builder, and the one list that registers them by name. A scene is
// added here and in the list of SceneRegistry.cpp, and built in the file named after it
// ("TitleDummyScene.cpp"): its objects, layout values and widgets, and which controller sits
// where. A builder only builds; what depends on the record is read by the controllers when the
// scene starts.
namespace seishun {

void buildTitleDummy(eng::World& world);
void buildGameOrDic(eng::World& world);
void buildTutorial(eng::World& world);
void buildLoadScene(eng::World& world);
void buildNANIWO(eng::World& world);
void buildMovie(eng::World& world);
void buildNewConversation(eng::World& world);
void buildKmp(eng::World& world);
void buildBattleScene(eng::World& world);
void buildIchiran(eng::World& world);
void buildReview(eng::World& world);
void buildSettings(eng::World& world);
void buildDebugScene(eng::World& world);

struct SceneEntry {
    const char* name;
    void (*build)(eng::World&);
};

// Every scene of the game, by the name it is loaded with.
[[nodiscard]] std::span<const SceneEntry> sceneRegistry();

// Registers every scene (and the boot scene, which hands over to the title) and every template
// source of the game with the world: pictures by name, conversation templates, the game's own
// prefabs.
void registerGame(eng::World& world);

} // namespace seishun
