#pragma once

#include "daily/NANIWOserihu.h"
#include "flow/StatusBox.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "scenes/SceneRegistry.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "support/SeedWhere.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace testing_support {

// The game in a headless world with its status box, for driving the week's scenes as a player
// would: set the record, load a scene, tap, press buttons by name.
class WeekWorld {
public:
    explicit WeekWorld(std::uint64_t seed = 1) : tw(seed) {
        seishun::registerGame(*tw.world);
        seishun::ensureStatusBox(*tw.world);
        tw.step();
    }

    TestWorld tw;

    [[nodiscard]] eng::World& world() const { return *tw.world; }
    [[nodiscard]] seishun::Mystatus& record() const { return seishun::saveStore(world()).Status; }
    [[nodiscard]] seishun::MostBiggestData& lifetime() const { return seishun::recordsStore(world()).BigData; }
    [[nodiscard]] const std::string& scene() const { return world().sceneName(); }

    // Loads the scene; it is built at the end of this frame and its controllers start in the next.
    void load(const char* name) {
        world().loadScene(name);
        tw.step();
    }
    void run(double seconds) { tw.backend->runFor(seconds); }
    void step(int frames = 1) { tw.step(frames); }
    void tap() { tw.tap(); }

    // Presses the active button of that name as a touch would; the press runs in one frame.
    void click(const std::string& name) {
        eng::Object* target = world().find(name);
        ASSERT_NE(target, nullptr) << "no active object named " << name;
        world().queuePress(*target);
        tw.step();
    }

    [[nodiscard]] bool active(const std::string& name) const { return world().find(name) != nullptr; }
    [[nodiscard]] std::string text(const std::string& name) const {
        eng::Object* o = world().find(name);
        if (o == nullptr) return "<no " + name + ">";
        const auto* label = o->getInChildren<eng::Label>();
        return label != nullptr ? label->text : "<no label on " + name + ">";
    }
    [[nodiscard]] bool saved() const { return tw.storage->exists("/lagoon.json"); }
};

} // namespace testing_support
