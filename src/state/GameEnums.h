#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// The enumerations that conversation templates name. Templates and the player record hold a
// value by its name (its text); the numbers are the values' positions in their lists.
namespace seishun {

// A story flag's state; the record's FlagStateList holds these names.
enum class Bifurcation { Null = 0, Good = 1, Bad = 2, Finished = 3, Dating = 4, Divorced = 5 };

// The story flag a conversation moves: a character name followed by "Flag", in slot order.
enum class FlagName {
    Nothing = 0,
    OhmoriyamaFlag, YagiyamaFlag, UtsunomiyaFlag, AsahiyamaFlag, HakkeijimaFlag, SeitoFlag, SakuraFlag,
    KamoFlag, NasuFlag, UenoFlag, OharaiFlag, EchizenFlag, KamokawaFlag, SandwichFlag,
    KiryuFlag, OhjiFlag, BelizeFlag, KaikyoFlag, KyotoFlag, NagasakiFlag, UozuFlag, KumaFlag, JoscoFlag,
};

// Food items handed out; their texts are the item names held in the record's ItemList.
enum class Items { Onigiri = 0, Pan, Katsudon, Choco, Gum, Ramen, Chahan, Sushi, NonStar };

// Special moves handed out; their texts are the move names held in the record's KillList.
enum class Kills { KochoNoYume = 0, NapierNoHone, Subjunctive_mood, MaxwellNoAkuma, SekaishiNoShikaeshi };

// What follows a conversation: Event means the dated event of the day or a chance encounter.
enum class NextBamen { Event = 0, Movie, NewConversation, NANIWO, Kmp, BattleScene, Title };

// The careers, in the order of the lifetime records' career list; texts as in state/Careers.h.
enum class Universities {
    Tokyo = 0, Kyusyu, Tohoku, Osaka, Keio, Waseda, Huyuta, Kyugata, Karasutori, Saiho, Goju,
    Tyaoka, Kinyu, Akayama, Reiwa, Oyunomizu, Ronin, ProBaseball, Geinin, MeTuber, Hikikomori,
};

// The texts of an enumeration, indexed by value.
template <class E>
[[nodiscard]] std::span<const std::string_view> enumNames();

template <class E>
[[nodiscard]] std::string_view enumName(E value) {
    const auto names = enumNames<E>();
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

// The value whose text is `name`, if any. `count` limits the search to the first values, for
// the kinds that declare a shorter list (the girlfriend conversation has no Title, no ノンスター).
template <class E>
[[nodiscard]] std::optional<E> enumFromName(std::string_view name, std::size_t count = enumNames<E>().size()) {
    const auto names = enumNames<E>();
    for (std::size_t i = 0; i < names.size() && i < count; ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

template <>
std::span<const std::string_view> enumNames<Bifurcation>();
template <>
std::span<const std::string_view> enumNames<FlagName>();
template <>
std::span<const std::string_view> enumNames<Items>();
template <>
std::span<const std::string_view> enumNames<Kills>();
template <>
std::span<const std::string_view> enumNames<NextBamen>();
template <>
std::span<const std::string_view> enumNames<Universities>();

// Texts written into the record apart from the value names.
inline constexpr std::string_view kSubjunctiveMoodText = "Subjunctive-mood";  // how KillList spells it

} // namespace seishun
