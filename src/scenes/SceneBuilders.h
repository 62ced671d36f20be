#pragma once

#include "platform/World.h"

// One builder per scene: its objects, layout values and widgets, and which controller sits
// where. Each is defined in the file named after the scene ("TitleDummyScene.cpp").
namespace seishun {

void buildTitleDummy(eng::World& world);
void buildGameOrDic(eng::World& world);
void buildTutorial(eng::World& world);
void buildLoadScene(eng::World& world);
void buildNANIWO(eng::World& world);
void buildMovie(eng::World& world);
void buildNewConversation(eng::World& world);
void buildKmp(eng::World& world);
void buildIchiran(eng::World& world);
void buildReview(eng::World& world);
void buildDebugScene(eng::World& world);
void buildBattleScene(eng::World& world);
void buildSettings(eng::World& world);

} // namespace seishun
