#pragma once

// The game in a headless world, driven as a player would: boot, taps and button presses.
#include "flow/StatusBox.h"
#include "platform/JsonRecord.h"
#include "scenes/SceneRegistry.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "state/SceneNames.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace flow_tests {

class FlowWorld {
public:
    explicit FlowWorld(std::uint64_t seed = 1) : tw(seed) { seishun::registerGame(*tw.world); }

    // Starts the game as the program does: the boot scene hands over to the title.
    void boot() {
        world().loadScene(seishun::kBootScene);
        tw.step(2);
        ASSERT_EQ(world().sceneName(), "TitleDummy");
    }
    // Lifetime records left by an earlier run (so this one is not the first launch).
    void earlierRecords(const seishun::MostBiggestData& records = {}) {
        ASSERT_TRUE(tw.storage->writeText(seishun::kRecordsFile, eng::writeRecord(records)));
    }
    // Boots and goes straight to a scene, as a later launch that reached it would.
    void enter(const char* scene) {
        boot();
        world().loadScene(scene);
        tw.step();
        ASSERT_EQ(world().sceneName(), scene);
        tw.step();  // the scene's controllers start
    }

    void click(const std::string& name) {
        eng::Object* target = world().find(name);
        ASSERT_NE(target, nullptr) << "no active object " << name;
        world().queuePress(*target);
        tw.step();
    }
    void tap() { tw.tap(); }
    void waitFor(double seconds) { tw.backend->runFor(seconds); }

    [[nodiscard]] eng::World& world() { return *tw.world; }
    [[nodiscard]] const std::string& scene() { return world().sceneName(); }
    [[nodiscard]] bool active(const std::string& name) { return world().find(name) != nullptr; }
    [[nodiscard]] seishun::DataSaver_Loader& store() { return seishun::saveStore(world()); }
    [[nodiscard]] seishun::MostBiggestData& records() { return seishun::recordsStore(world()).BigData; }
    [[nodiscard]] std::string file(std::string_view name) { return tw.storage->readText(name).value_or("<missing>"); }

    testing_support::TestWorld tw;
};

} // namespace flow_tests
