/*
 * Drives the game frame by frame in a headless world and reads back what it shows and stores. A
 * scene or press is first requested and takes effect only when a frame runs, so the methods that
 * cause something pair the request with steps of the shared test world. The methods that look find
 * objects by name and return a bracketed placeholder or an empty result when there is nothing to
 * read. Conversation play builds on both: the record names the conversation, the scene creates it,
 * then frames type each line and taps move on.
 */
#include "support/GameWorld.h"

#include "conversation/SuperConversation.h"
#include "flow/StatusBox.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "scenes/SceneRegistry.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "state/SceneNames.h"

namespace testing_support {

namespace {
constexpr const char* kMessageText = "SerihuText";    // the conversation's line
constexpr const char* kSelector = "SetConversation";  // goes with the conversation's scene
// A limit for playThrough, so that a conversation that never leaves its scene ends the loop
// instead of hanging the test.
constexpr int kMostLines = 50;
} // namespace

// With Start::Later neither the start nor the clearing of the log happens here, so a test that
// calls start() itself can still read the start-up messages.
GameWorld::GameWorld(std::uint64_t seed, std::vector<std::filesystem::path> assets, Start when) : tw(seed, std::move(assets)) {
    seishun::registerGame(world());
    if (when == Start::Now) {
        start();
        // What the start logs (fixture assets lack the game's own pictures) concerns no test of
        // what comes after.
        tw.log.clear();
    }
}

void GameWorld::start() {
    seishun::ensureStatusBox(world());
    tw.step();
}

void GameWorld::boot() {
    world().loadScene(seishun::kBootScene);
    // The first frame builds the boot scene; in the second its controllers start and hand over to
    // the title.
    tw.step(2);
    ASSERT_EQ(world().sceneName(), seishun::kTitleScene);
}

// Writes to storage only and leaves the records in memory alone, so it belongs before the start of
// a world made with Start::Later.
void GameWorld::earlierRecords(const seishun::MostBiggestData& records) {
    ASSERT_TRUE(tw.storage->writeText(seishun::kRecordsFile, eng::writeRecord(records)));
}

void GameWorld::earlierRecords() { earlierRecords(seishun::MostBiggestData()); }

// ---- Scenes ------------------------------------------------------------------------------------

void GameWorld::load(std::string_view scene) {
    world().loadScene(scene);
    tw.step();
}

void GameWorld::enter(std::string_view scene) {
    load(scene);
    // Checked between the two frames, because a controller that starts in the second may already
    // load another scene.
    ASSERT_EQ(world().sceneName(), scene);
    tw.step();  // the scene's controllers start
}

void GameWorld::bootInto(std::string_view scene) {
    // A failed ASSERT in boot() leaves only boot(), so this line runs even then and the test goes
    // on with a failure recorded.
    boot();
    enter(scene);
}

const std::string& GameWorld::scene() const { return world().sceneName(); }

// ---- Input -------------------------------------------------------------------------------------

void GameWorld::click(const std::string& name) {
    eng::Object* target = world().find(name);
    // Returns before the pointer is used; no press is queued and no frame runs.
    ASSERT_NE(target, nullptr) << "no active object named " << name;
    world().queuePress(*target);
    tw.step();
}

// ---- What the screen shows -----------------------------------------------------------------------

bool GameWorld::active(const std::string& name) const { return world().find(name) != nullptr; }

// An absent object and an object without a label give different placeholders, so a failed
// comparison tells which it was.
std::string GameWorld::text(const std::string& name) const {
    eng::Object* o = world().find(name);
    if (o == nullptr) return "<no " + name + ">";
    const auto* label = o->getInChildren<eng::Label>();
    return label != nullptr ? label->text : "<no label on " + name + ">";
}

std::string GameWorld::picture(const std::string& name) const {
    eng::Object* o = world().find(name);
    if (o == nullptr) return "<no " + name + ">";
    // Looks at the object itself and not below it, unlike text().
    const auto* image = o->get<eng::Image>();
    return image != nullptr ? image->picture : "<no image on " + name + ">";
}

// The result is empty both when the object is absent and when it has no active child; use active()
// to tell them apart.
std::vector<std::string> GameWorld::children(const std::string& name) const {
    std::vector<std::string> names;
    if (eng::Object* o = world().find(name)) {
        for (eng::Object* child : o->children()) {
            if (child->activeSelf()) names.push_back(child->name());
        }
    }
    return names;
}

// ---- Records and files ---------------------------------------------------------------------------

seishun::DataSaver_Loader& GameWorld::store() const { return seishun::saveStore(world()); }
seishun::BiggestSave& GameWorld::recordsStore() const { return seishun::recordsStore(world()); }
// The live record and not a copy: what a test sets here is what the game reads next.
seishun::Mystatus& GameWorld::record() const { return store().Status; }
seishun::MostBiggestData& GameWorld::lifetime() const { return recordsStore().BigData; }

// The placeholder keeps an absent file apart from an empty one.
std::string GameWorld::file(std::string_view name) const { return tw.storage->readText(name).value_or("<missing>"); }

void GameWorld::write(std::string_view name, std::string_view text) { ASSERT_TRUE(tw.storage->writeText(name, text)); }

bool GameWorld::saved() const { return tw.storage->exists(seishun::kSaveFile); }

// ---- Conversations -------------------------------------------------------------------------------

void GameWorld::open(const std::string& convName) {
    // Must be set before the scene loads, since the selector picks the conversation from it when
    // it starts.
    record().ConvName = convName;
    world().loadScene(seishun::kConversationScene);
    tw.step();  // the scene is built at the end of this frame
    tw.step();  // the selector starts and creates the conversation
}

seishun::SuperConversation* GameWorld::conversation(const std::string& name) const {
    // Created objects carry this suffix: for Kamo3 the name looked up is Kamo3(Clone).
    eng::Object* object = world().find(name + "(Clone)");
    return object != nullptr ? object->get<seishun::SuperConversation>() : nullptr;
}

bool GameWorld::tapUntilSceneLoads(int taps) {
    eng::Object* sceneObject = world().find(kSelector);
    if (sceneObject == nullptr) return false;
    // The selector goes with its scene, so this reference turning null marks a load even when the
    // next scene has the same name.
    const eng::Ref<eng::Object> scene = sceneObject->ref();
    for (int i = 0; i < taps && scene.get() != nullptr; ++i) {
        tw.backend->pointerDown();
        tw.step();
        // Leaves before another frame, which would start the next scene's controllers and could
        // change the record.
        if (scene.get() == nullptr) break;
        tw.backend->pointerUp();
        tw.step();
    }
    // The loop can end with the pointer still down; releasing it keeps the next tap a fresh press.
    tw.backend->pointerUp();
    return scene.get() == nullptr;
}

void GameWorld::playThrough(const std::string& name, const std::function<void(const std::string& line)>& seen) {
    open(name);
    eng::Object* created = world().find(name + "(Clone)");
    if (created == nullptr) return;
    const eng::Ref<eng::Object> own = created->ref();
    for (int lines = 0; lines < kMostLines && own.get() != nullptr; ++lines) {
        typeLine();
        // The line did not finish in time or the message window is gone, so there is no complete
        // line to report.
        if (!currentLineDone()) break;
        std::string shown = line();
        // Sizes are in bytes on both sides, and the check above guarantees that the mark is there
        // to cut off.
        shown.resize(shown.size() - std::string_view(kEndMark).size());
        seen(shown);
        tw.tap();
    }
}

// Runs no frame if the line is already complete, and does not report a timeout; callers ask
// currentLineDone() afterwards.
void GameWorld::typeLine(int frames) {
    for (int i = 0; i < frames && !currentLineDone(); ++i) tw.step();
}

bool GameWorld::currentLineDone() const { return world().find(kMessageText) != nullptr && line().ends_with(kEndMark); }

std::string GameWorld::line() const {
    const auto* object = world().find(kMessageText);
    return object != nullptr ? object->require<eng::Label>().text : std::string("<no SerihuText>");
}

} // namespace testing_support
