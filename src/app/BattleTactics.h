#pragma once

#include "app/AutoplayPolicy.h"

namespace app {

// How a careful player fights an exam battle: attacks in the strongest subject, a special move
// when the mental strength pays for one, an item when HP or MP runs low (once per exchange, so an
// empty bag never loops), and never a command that spends no exam time over and over.
class BattleTactics {
public:
    [[nodiscard]] std::optional<std::size_t> choose(const PlayMoment& moment, std::mt19937_64& random);

private:
    bool itemChosen_ = false;   // an item was picked in the open window: use it next
    int itemsTriedAt_ = -1;     // the exam time left when the bag was last opened
};

} // namespace app
