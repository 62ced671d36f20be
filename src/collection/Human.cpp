/*
 * Loads characters from JSON assets, finds a character's name by its key, and decides whether a
 * story counts as completed. A load goes through reading, parsing, a check of the keys and
 * conversion; the first step that fails logs its reason and ends the load with nothing.
 */
#include "collection/Human.h"

#include "platform/JsonRecord.h"
#include "platform/World.h"
#include "state/MostBiggestData.h"
#include "state/Mystatus.h"

#include <algorithm>
#include <vector>

namespace seishun {

namespace {

// The keys a character asset must hold, in the record's order.
struct KeyList {
    // Collects the names of the fields it is shown and ignores their values, in the way a reader
    // or writer of the record would visit them.
    std::vector<std::string> keys;
    void operator()(const char* key, const std::string&) { keys.emplace_back(key); }
};

std::optional<std::string> faultOf(const eng::Json& json) {
    if (!json.is_object()) return "not a JSON object";
    KeyList expected;
    // Walks a blank Human, so the expected keys follow Human::fields and a field added there
    // becomes required in every asset.
    Human{}.fields(expected);
    for (const std::string& key : expected.keys) {
        if (!json.contains(key)) return "no \"" + key + "\"";
    }
    // Both directions are checked: a misspelt key is reported first as the missing field, and an
    // extra one is refused here.
    for (const auto& [key, value] : json.items()) {
        if (std::find(expected.keys.begin(), expected.keys.end(), key) == expected.keys.end()) {
            return "unknown field \"" + key + "\"";
        }
    }
    return std::nullopt;
}

} // namespace

std::string humanCardName(int number) { return std::string(kHumanCardPrefix) + std::to_string(number); }

std::optional<Human> loadHuman(const eng::World& world, std::string_view cardName) {
    const std::string name = std::string(kHumanFolder) + std::string(cardName);
    const auto text = world.assets().readText(name);
    if (!text) {
        world.log().error("character asset " + name + " is missing");
        return std::nullopt;
    }
    std::string error;
    const auto json = eng::parseJson(*text, error);
    if (!json) {
        world.log().error("character asset " + name + " refused: " + error);
        return std::nullopt;
    }
    if (auto fault = faultOf(*json)) {
        world.log().error("character asset " + name + " refused: " + *fault);
        return std::nullopt;
    }
    Human human;
    if (!eng::json_detail::fromJson(*json, human, "", error)) {
        world.log().error("character asset " + name + " refused: " + error);
        return std::nullopt;
    }
    return human;
}

std::optional<std::string> characterName(const eng::World& world, std::string_view key) {
    // Reads and parses assets afresh on each call, up to all 22 for a key that none has. A
    // character that fails to load is logged and passed over, and the lowest matching number wins.
    for (int number = 1; number <= kDictionaryCharacters; ++number) {
        const auto human = loadHuman(world, humanCardName(number));
        if (human && human->alphabet == key) return human->NAME;
    }
    return std::nullopt;
}

bool storyCompleted(const Human& human, const Mystatus& record, const MostBiggestData& records) {
    const auto slot = record.slotOfCharacter(human.alphabet);
    // The slot is tested first, so a character absent from the record counts as not completed and
    // the flag list is never indexed without a slot.
    return slot && records.FlagStateList[*slot];
}

} // namespace seishun
