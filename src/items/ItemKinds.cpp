/*
 * Holds the table of the nine items and finds an entry by name or by code. The table is built on
 * the first call from short rows, to which the code and the name are added, and does not change
 * afterwards. The finders can therefore return pointers into it that stay valid between calls;
 * they return null when nothing matches.
 */
#include "items/ItemKinds.h"

#include "state/GameEnums.h"
#include "items/Item.h"

#include <vector>

namespace seishun {

std::span<const ItemKind> itemKinds() {
    static const std::vector<ItemKind> kKinds = [] {
        struct Row {
            Items value;
            std::string_view key;
            std::string Item::*picture;
            int hp;
            int mp;
            bool moreTime;
        };
        const Row rows[] = {
            {Items::Onigiri, "onigiri", &Item::onigiri, 40, 0, false},
            {Items::Pan, "pan", &Item::pan, 20, 0, false},
            {Items::Katsudon, "katudon", &Item::katudon, 80, 0, false},
            {Items::Choco, "choco", &Item::choco, 20, 5, false},
            {Items::Gum, "gum", &Item::gum, 0, 30, false},
            {Items::Ramen, "ramen", &Item::ramen, 30, 0, false},
            {Items::Chahan, "chahan", &Item::chahan, 30, 0, false},
            {Items::Sushi, "susi", &Item::susi, 30, 0, false},
            {Items::NonStar, "monster", &Item::monster, 0, 0, true},
        };
        std::vector<ItemKind> kinds;
        for (const Row& row : rows) {
            // Counting from one keeps 0 free for "nothing chosen" in the item panel: an enum value
            // of 0 becomes code 1, and code 0 finds no entry.
            const int code = static_cast<int>(row.value) + 1;
            // The name comes from enumName and is what the record's list is matched against; the
            // row's key serves only to find the explanation.
            kinds.push_back({code, row.value, std::string(enumName(row.value)), row.key, row.picture, row.hp, row.mp, row.moreTime});
        }
        return kinds;
    }();
    return kKinds;
}

const ItemKind* itemKindNamed(std::string_view name) {
    for (const auto& kind : itemKinds()) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

const ItemKind* itemKindOfCode(int code) {
    for (const auto& kind : itemKinds()) {
        if (kind.code == code) return &kind;
    }
    return nullptr;
}

} // namespace seishun
