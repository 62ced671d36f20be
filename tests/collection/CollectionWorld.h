#pragma once

// The game in a headless world with its status box and the game's own assets, for driving the
// dictionary, the review and the student card as a player would.
#include "flow/StatusBox.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "scenes/SceneRegistry.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace collection_tests {

class CollectionWorld {
public:
    CollectionWorld() {
        seishun::registerGame(world());
        seishun::ensureStatusBox(world());
        tw.step();
    }

    // Loads the scene; it is built at the end of this frame and its controllers start in the next.
    void enter(const char* scene) {
        world().loadScene(scene);
        tw.step(2);
        ASSERT_EQ(world().sceneName(), scene);
    }
    // Presses the active control of that name as a touch would; the press runs in one frame,
    // a destroy it asks for takes effect at the end of it.
    void click(const std::string& name) {
        eng::Object* target = world().find(name);
        ASSERT_NE(target, nullptr) << "no active object " << name;
        world().queuePress(*target);
        tw.step();
    }

    [[nodiscard]] eng::World& world() const { return *tw.world; }
    [[nodiscard]] seishun::Mystatus& record() const { return seishun::saveStore(world()).Status; }
    [[nodiscard]] seishun::MostBiggestData& lifetime() const { return seishun::recordsStore(world()).BigData; }
    [[nodiscard]] bool active(const std::string& name) const { return world().find(name) != nullptr; }

    // The text of the label on the active object `name`, or of its first label below it.
    [[nodiscard]] std::string text(const std::string& name) const {
        eng::Object* o = world().find(name);
        if (o == nullptr) return "<no " + name + ">";
        const auto* label = o->getInChildren<eng::Label>();
        return label != nullptr ? label->text : "<no label on " + name + ">";
    }
    [[nodiscard]] std::string picture(const std::string& name) const {
        eng::Object* o = world().find(name);
        if (o == nullptr) return "<no " + name + ">";
        const auto* image = o->get<eng::Image>();
        return image != nullptr ? image->picture : "<no image on " + name + ">";
    }
    // The names of the active children of an object, in order.
    [[nodiscard]] std::vector<std::string> children(const std::string& name) const {
        std::vector<std::string> names;
        if (eng::Object* o = world().find(name)) {
            for (eng::Object* child : o->children()) {
                if (child->activeSelf()) names.push_back(child->name());
            }
        }
        return names;
    }

    testing_support::TestWorld tw;
};

} // namespace collection_tests
