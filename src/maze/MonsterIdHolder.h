#pragma once

#include "platform/Component.h"

namespace eng {
class World;
}

namespace seishun {

// `MonsterId`: the kind of the monster last touched in the maze. It is one value for the whole
// run, kept across scene loads on the status box, so the battle reads what the maze wrote.
// The battle needs only this header.
class MonsterIdHolder final : public eng::Component {
public:
    int MonsterId = 0;

    // The value, 0 before any contact (or without a status box).
    [[nodiscard]] static int get(const eng::World& world);
    // Throws EngineError when the world has no status box.
    static void set(eng::World& world, int kind);
};

} // namespace seishun
