/*
 * Supplies the text tables behind enumNames, which enumName indexes by value and enumFromName
 * searches by text. Position is the only link between a table and its enumeration, so an entry
 * added, removed or moved in one needs the same change in the other. The tables built here are
 * function statics, so the spans handed out outlive the call.
 */
#include "state/GameEnums.h"

#include "state/Careers.h"
#include "state/CharacterSlots.h"
#include "state/FlagStates.h"
#include "state/SceneNames.h"

#include <array>
#include <string>
#include <vector>

namespace seishun {

template <>
std::span<const std::string_view> enumNames<Bifurcation>() {
    static constexpr std::array<std::string_view, 6> kNames = {kStateNull, kStateGood, kStateBad, kStateFinished, kStateDating, kStateDivorced};
    return kNames;
}

template <>
std::span<const std::string_view> enumNames<FlagName>() {
    // The flag names are the record's slot table, read in slot order without the empty slots.
    static const std::vector<std::string> kTexts = [] {
        // "Nothing" is value 0 and has no slot, so it goes in first and the first occupied slot
        // gets index 1.
        std::vector<std::string> texts{"Nothing"};
        for (const auto& flag : initialFlagNameList()) {
            if (flag != kNoCharacter) texts.push_back(flag);
        }
        return texts;
    }();
    // These views point into the strings of kTexts, so that vector must be static as well,
    // complete before this line and unchanged afterwards.
    static const std::vector<std::string_view> kNames(kTexts.begin(), kTexts.end());
    return kNames;
}

template <>
std::span<const std::string_view> enumNames<Items>() {
    static constexpr std::array<std::string_view, 9> kNames = {"おにぎり", "パン",       "かつ丼", "チョコ",    "ガム",
                                                               "ラーメン", "チャーハン", "すし",   "ノンスター"};
    return kNames;
}

template <>
std::span<const std::string_view> enumNames<Kills>() {
    // The third text has an underscore while the record spells that move with a hyphen, so
    // enumFromName finds no value for the stored spelling.
    static constexpr std::array<std::string_view, 5> kNames = {"胡蝶の夢", "ネイピアの骨", "Subjunctive_mood", "マクスウェルの悪魔",
                                                               "世界史の仕返し"};
    return kNames;
}

template <>
std::span<const std::string_view> enumNames<NextBamen>() {
    // The values that name a scene are that scene's name.
    static constexpr std::array<std::string_view, 7> kNames = {"Event",   kMovieScene, kConversationScene, kNaniwoScene,
                                                               kMazeScene, kBattleScene, "Title"};
    return kNames;
}

template <>
std::span<const std::string_view> enumNames<Universities>() { return kCareers; }

} // namespace seishun
