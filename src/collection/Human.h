#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {
class World;
}

namespace seishun {

class MostBiggestData;
class Mystatus;

// One character of the dictionary, as its data asset "AllHumans/Humans " + number holds it.
struct Human {
    std::string NAME;         // the name as the dictionary writes it
    std::string sprite;       // picture of the face
    std::string setumei;      // description
    std::string setumeiplus;  // extra description, for characters whose story some student completed
    std::string Birth;        // birthday, shown as written
    std::string Hurigana;     // reading of the name
    std::string alphabet;     // the character's key in the record's HumanList

    static constexpr bool kJsonRecord = true;
    template <class V>
    void fields(V& v) {
        v("NAME", NAME);
        v("sprite", sprite);
        v("setumei", setumei);
        v("setumeiplus", setumeiplus);
        v("Birth", Birth);
        v("Hurigana", Hurigana);
        v("alphabet", alphabet);
    }
};

inline constexpr std::string_view kHumanFolder = "AllHumans/";
inline constexpr std::string_view kHumanCardPrefix = "Humans ";  // + the character's number
inline constexpr int kDictionaryCharacters = 22;

// "Humans 7" for the seventh character.
[[nodiscard]] std::string humanCardName(int number);

// Loads "AllHumans/" + cardName. Nothing (logged) when the asset is missing, is not one JSON
// object, lacks a field, names a field no character has, or holds a field that is not text.
[[nodiscard]] std::optional<Human> loadHuman(const eng::World& world, std::string_view cardName);

// The dictionary's name of the character whose key is `key` ("Kamo"), if one of the
// characters has that key.
[[nodiscard]] std::optional<std::string> characterName(const eng::World& world, std::string_view key);

// Some finished student completed this character's story: its key stands in the current
// record's HumanList at some slot k and entry k of the lifetime records' FlagStateList is set.
[[nodiscard]] bool storyCompleted(const Human& human, const Mystatus& record, const MostBiggestData& records);

} // namespace seishun
