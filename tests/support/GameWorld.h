#pragma once

#include "platform/JsonRecord.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace seishun {
class BiggestSave;
class DataSaver_Loader;
class MostBiggestData;
class Mystatus;
class SuperConversation;
} // namespace seishun

namespace testing_support {

// The game in a headless world, driven as a player would: boot it or enter a scene, press its
// controls by name, tap, step frames, and read the record, the lifetime records and the files.
// Every suite that plays the game builds on it.
class GameWorld {
public:
    // Now: the status box is made and one frame has run, as in the middle of a run. Later: the
    // game is only registered, so that a test can first put the files of earlier runs in the
    // storage folder, or see a first launch; `start()` or `boot()` then make the box.
    enum class Start { Now, Later };

    // `assets` default to the game's own.
    explicit GameWorld(std::uint64_t seed = 1, std::vector<std::filesystem::path> assets = {}, Start when = Start::Now);
    explicit GameWorld(Start when) : GameWorld(1, {}, when) {}

    TestWorld tw;

    // ---- Starting --------------------------------------------------------------------------
    // Makes the status box and runs one frame.
    void start();
    // Starts the game as the program does: the boot scene hands over to the title.
    void boot();
    // Lifetime records left by an earlier run (so that this one is not the first launch).
    void earlierRecords(const seishun::MostBiggestData& records);
    void earlierRecords();

    // ---- Scenes ----------------------------------------------------------------------------
    // Loads the scene; it is built at the end of this frame and its controllers start in the next.
    void load(std::string_view scene);
    // Loads the scene and runs the frame in which its controllers start.
    void enter(std::string_view scene);
    // Boots and goes straight to a scene, as a later launch that reached it would.
    void bootInto(std::string_view scene);
    [[nodiscard]] const std::string& scene() const;

    // ---- Input and time ----------------------------------------------------------------------
    // Presses the active button or toggle of that name as a touch would; the press runs in one
    // frame, a destroy it asks for takes effect at the end of it.
    void click(const std::string& name);
    void tap() { tw.tap(); }
    void step(int frames = 1) { tw.step(frames); }
    void run(double seconds) { tw.backend->runFor(seconds); }

    // ---- What the screen shows ------------------------------------------------------------------
    [[nodiscard]] eng::World& world() const { return *tw.world; }
    [[nodiscard]] bool active(const std::string& name) const;
    // The text of the label on the active object `name`, or of its first label below it.
    [[nodiscard]] std::string text(const std::string& name) const;
    // The picture of the image on the active object `name`.
    [[nodiscard]] std::string picture(const std::string& name) const;
    // The names of the active children of an object, in order.
    [[nodiscard]] std::vector<std::string> children(const std::string& name) const;

    // ---- Records and files ---------------------------------------------------------------------
    [[nodiscard]] seishun::DataSaver_Loader& store() const;
    [[nodiscard]] seishun::BiggestSave& recordsStore() const;
    [[nodiscard]] seishun::Mystatus& record() const;
    [[nodiscard]] seishun::MostBiggestData& lifetime() const;
    [[nodiscard]] std::string file(std::string_view name) const;
    void write(std::string_view name, std::string_view text);
    [[nodiscard]] bool saved() const;

    // ---- Conversations ----------------------------------------------------------------------
    static constexpr const char* kEndMark = "\u3000▼";  // ends a completely typed line

    // Loads scene "NewConversation" for the record's ConvName: after this the scene is built and
    // its selector has created the conversation (or failed to).
    void open(const std::string& convName);
    // The conversation controller of the created object "name(Clone)", if any.
    [[nodiscard]] seishun::SuperConversation* conversation(const std::string& name) const;
    // Taps until a scene is loaded (the conversation routed; it may be "NewConversation" again),
    // at most `taps` times. The record can be looked at as it was in the frame of the load,
    // before the next scene's controllers start.
    bool tapUntilSceneLoads(int taps = 200);
    // Plays the conversation of `name` to its end with touches, calling `seen` with each line as
    // it stands complete (end mark removed). It stops when the conversation's object goes with
    // the scene it loaded, or after 50 lines.
    void playThrough(const std::string& name, const std::function<void(const std::string& line)>& seen);
    // Runs frames until the current line is completely typed (at most `frames`).
    void typeLine(int frames = 600);
    [[nodiscard]] bool currentLineDone() const;
    // The line of the message window as it stands.
    [[nodiscard]] std::string line() const;
};

// Every field of a record as its JSON text, by key, so that two records compare field by field.
struct FieldDump {
    std::vector<std::pair<std::string, std::string>> fields;
    template <class T>
    void operator()(const char* key, const T& value) {
        fields.emplace_back(key, eng::json_detail::toJson(value).dump());
    }
};

template <class R>
std::vector<std::pair<std::string, std::string>> fieldsOf(R record) {
    FieldDump dump;
    record.fields(dump);
    return dump.fields;
}

} // namespace testing_support
