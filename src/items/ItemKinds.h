#pragma once

#include <span>
#include <string>
#include <string_view>

namespace seishun {

class Item;
enum class Items;

// What the battle knows of an item: its code (1-9), its name as the record holds it, the key of
// its explanation (a child of "ireteoku"), the picture field of the item panel, and what eating
// it restores.
struct ItemKind {
    int code;
    Items value;
    std::string name;
    std::string_view explanationKey;
    std::string Item::*picture;
    int hp;         // HP gained, up to MAXHP
    int mp;         // MP gained after the HP, up to MAXMENTAL
    bool moreTime;  // exam time gained, without a cap
};

// The nine items, by code.
[[nodiscard]] std::span<const ItemKind> itemKinds();
[[nodiscard]] const ItemKind* itemKindNamed(std::string_view name);
[[nodiscard]] const ItemKind* itemKindOfCode(int code);

} // namespace seishun
