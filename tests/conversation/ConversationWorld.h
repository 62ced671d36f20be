#pragma once

// Scene "NewConversation" in a headless world over the conversation fixtures only (templates
// and a few small pictures), so the game's own content never changes what a test sees.
#include "conversation/SuperConversation.h"
#include "flow/StatusBox.h"
#include "platform/widgets/Label.h"
#include "scenes/SceneRegistry.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace conversation_tests {

[[nodiscard]] inline std::filesystem::path conversationFixtures() { return testing_support::fixtures() / "conversation"; }

class ConversationWorld {
public:
    static constexpr const char* kEndMark = "\u3000▼";  // ends a completely typed line

    explicit ConversationWorld(std::uint64_t seed = 1, std::vector<std::filesystem::path> assets = {conversationFixtures()})
        : tw(seed, std::move(assets)) {
        seishun::registerGame(world());
        seishun::ensureStatusBox(world());
        tw.step();
        tw.log.clear();
    }

    // Loads scene "NewConversation" for the record's ConvName: after this the scene is built and
    // its selector has created the conversation (or failed to).
    void open(const std::string& convName) {
        record().ConvName = convName;
        world().loadScene("NewConversation");
        tw.step();  // the scene is built at the end of this frame
        tw.step();  // the selector starts and creates the conversation
    }

    // The conversation controller of the created object "name(Clone)", if any.
    [[nodiscard]] seishun::SuperConversation* conversation(const std::string& name) {
        eng::Object* object = world().find(name + "(Clone)");
        return object != nullptr ? object->get<seishun::SuperConversation>() : nullptr;
    }

    // Taps until a scene is loaded (the conversation routed; it may be "NewConversation" again),
    // at most `taps` times. The record can be looked at as it was in the frame of the load,
    // before the next scene's controllers start.
    bool tapUntilSceneLoads(int taps = 200) {
        eng::Object* sceneObject = world().find("SetConversation");
        if (sceneObject == nullptr) return false;
        const eng::Ref<eng::Object> scene = sceneObject->ref();
        for (int i = 0; i < taps && scene.get() != nullptr; ++i) {
            tw.backend->pointerDown();
            tw.step();
            if (scene.get() == nullptr) break;
            tw.backend->pointerUp();
            tw.step();
        }
        tw.backend->pointerUp();
        return scene.get() == nullptr;
    }

    // Plays the conversation of `name` to its end with touches, calling `seen` with each line as
    // it stands complete (end mark removed). It stops when the conversation's object goes with
    // the scene it loaded, or after 50 lines.
    void playThrough(const std::string& name, const std::function<void(const std::string& line)>& seen) {
        open(name);
        eng::Object* created = world().find(name + "(Clone)");
        if (created == nullptr) return;
        const eng::Ref<eng::Object> own = created->ref();
        for (int lines = 0; lines < 50 && own.get() != nullptr; ++lines) {
            typeLine();
            if (!currentLineDone()) break;
            std::string line = text();
            line.resize(line.size() - std::string_view(kEndMark).size());
            seen(line);
            tw.tap();
        }
    }

    // Runs frames until the current line is completely typed (at most `frames`).
    void typeLine(int frames = 600) {
        for (int i = 0; i < frames && !currentLineDone(); ++i) tw.step();
    }

    [[nodiscard]] bool currentLineDone() {
        const auto* object = world().find("SerihuText");
        return object != nullptr && text().ends_with(kEndMark);
    }

    [[nodiscard]] std::string text() {
        const auto* object = world().find("SerihuText");
        return object != nullptr ? object->require<eng::Label>().text : std::string("<no SerihuText>");
    }

    [[nodiscard]] eng::World& world() { return *tw.world; }
    [[nodiscard]] seishun::Mystatus& record() { return seishun::saveStore(world()).Status; }
    [[nodiscard]] seishun::MostBiggestData& lifetime() { return seishun::recordsStore(world()).BigData; }

    testing_support::TestWorld tw;
};

} // namespace conversation_tests
