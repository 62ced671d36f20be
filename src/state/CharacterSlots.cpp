/*
 * Builds the starting texts of the 40 slots once, on first use, and hands them out by const
 * reference. The flag list is derived from the name list, so a character has the same index in
 * both.
 */
#include "state/CharacterSlots.h"

namespace seishun {

const SlotTexts& initialHumanList() {
    static const SlotTexts names = [] {
        SlotTexts list;
        list.fill(kNoCharacter);
        static constexpr const char* kFirst[] = {"Ohmoriyama", "Yagiyama", "Utsunomiya", "Asahiyama", "Hakkeijima",
                                                 "Seito",      "Sakura",   "Kamo",       "Nasu",      "Ueno",
                                                 "Oharai",     "Echizen",  "Kamokawa",   "Sandwich"};
        static constexpr const char* kLater[] = {"Kiryu", "Ohji", "Belize", "Kaikyo", "Kyoto", "Nagasaki", "Uozu", "Kuma", "Josco"};
        for (std::size_t i = 0; i < std::size(kFirst); ++i) list[i] = kFirst[i];
        // The 14 first names take slots 0 to 13 and these nine take 30 to 38; slots 14 to 29 and
        // 39 stay "NONE".
        for (std::size_t i = 0; i < std::size(kLater); ++i) list[30 + i] = kLater[i];
        return list;
    }();
    return names;
}

const SlotTexts& initialFlagNameList() {
    static const SlotTexts flags = [] {
        SlotTexts list = initialHumanList();
        for (auto& name : list) {
            if (name != kNoCharacter) name += kFlagSuffix;
        }
        return list;
    }();
    return flags;
}

// Looking up "NONE" in the initial names gives 14, the first unnamed slot.
std::optional<std::size_t> slotOf(const SlotTexts& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == name) return i;
    }
    return std::nullopt;
}

} // namespace seishun
