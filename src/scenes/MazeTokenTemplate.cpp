/*
 * Registers a callback that turns a bare root object into a square, cell-sized sprite, with no
 * picture set here.
 */
#include "scenes/MazeTokenTemplate.h"

#include "platform/World.h"
#include "platform/widgets/SpriteRenderer.h"

namespace seishun {

void registerMazeTokenTemplate(eng::World& world) {
    world.registerTemplate(kMazeTokenTemplate, [](eng::Object& root) {
        root.add<eng::SpriteRenderer>();
        root.size = {kMazeCellSize, kMazeCellSize};
    });
}

} // namespace seishun
