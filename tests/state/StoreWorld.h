#pragma once

// A headless world with the game registered and the status box made, as at the start of a run.
#include "flow/StatusBox.h"
#include "platform/JsonRecord.h"
#include "scenes/SceneRegistry.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace state_tests {

class StoreWorld {
public:
    enum class Start { Now, Later };
    explicit StoreWorld(Start when = Start::Now) {
        if (when == Start::Now) start();
    }

    // Creates the status box; a test that starts later first puts the files of earlier runs in
    // the storage folder.
    void start() {
        seishun::registerGame(*tw.world);
        seishun::ensureStatusBox(*tw.world);
        tw.step();
    }

    [[nodiscard]] eng::World& world() { return *tw.world; }
    [[nodiscard]] seishun::DataSaver_Loader& store() { return seishun::saveStore(world()); }
    [[nodiscard]] seishun::BiggestSave& records() { return seishun::recordsStore(world()); }
    [[nodiscard]] std::string file(std::string_view name) { return tw.storage->readText(name).value_or("<missing>"); }
    void write(std::string_view name, std::string_view text) { ASSERT_TRUE(tw.storage->writeText(name, text)); }

    testing_support::TestWorld tw;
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

} // namespace state_tests
