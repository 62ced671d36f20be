#include "scenes/SceneRegistry.h"

#include "collection/SceneView.h"
#include "flow/Anime.h"
#include "flow/SetAnime.h"
#include "flow/StatusBox.h"
#include "platform/widgets/Image.h"
#include "state/AnimationNames.h"

#include <array>
#include <string>

// The transition between the steps of a week: one full-screen four-frame animation per value of
// the record's `MovieName`, all inactive until `SetAnime` picks one.
namespace seishun {

namespace {

eng::Ref<eng::Object> frame(eng::World& world, eng::Object& animation, int k) {
    eng::Object& o = world.create("mai" + std::to_string(k), &animation);
    o.add<eng::Image>("anime/" + animation.name() + "_" + std::to_string(k));
    o.size = {800, 450};
    o.setActive(false);
    return o.ref();
}

} // namespace

void buildMovie(eng::World& world) {
    ensureStatusBox(world);

    makeSceneCamera(world);
    eng::Object& canvas = makeCanvas(world, "Canvas");

    // The flash of the graduation date is created under "Canvas", above the animations.
    eng::Object& anime = world.create("anime", &canvas);
    for (const char* name : kAnimations) {
        eng::Object& animation = world.create(name, &anime);
        animation.setActive(false);
        auto& controller = animation.add<Anime>();
        controller.mai1 = frame(world, animation, 1);
        controller.mai2 = frame(world, animation, 2);
        controller.mai3 = frame(world, animation, 3);
        controller.mai4 = frame(world, animation, 4);
    }

    world.create("MovieSystem").add<SetAnime>();
}

} // namespace seishun
