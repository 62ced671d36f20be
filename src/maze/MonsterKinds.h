#pragma once

#include "platform/JsonRecord.h"

#include <optional>
#include <string_view>

namespace seishun {

// Movement behaviour codes of the maze monsters.
enum class MonsterBehaviour { RandomWalk = 0, Chase = 1, Flee = 2, Stay = 3 };

// What a monster kind (2–15) looks like in the maze and how it moves there. The same number
// names its opponent in the exam battle.
struct MonsterKind {
    std::string_view picture;
    MonsterBehaviour behaviour;
};

class MonsterKinds {
public:
    static constexpr int kFirstKind = 2;
    static constexpr int kLastKind = 15;

    // The kind's picture and behaviour; nothing for a number outside 2–15.
    [[nodiscard]] static std::optional<MonsterKind> of(int kind);

    // The record keeps a monster's picture as a reference. The maze numbers its six monster
    // pictures itself (1 to 6), the same in every run, so that a maze kept in a save file
    // still shows its monsters; 0 for a name that is no monster picture.
    [[nodiscard]] static eng::PictureRef referenceTo(std::string_view picture);
    // The picture a reference names; nothing for an unknown reference.
    [[nodiscard]] static std::optional<std::string_view> pictureOf(eng::PictureRef reference);
};

} // namespace seishun
