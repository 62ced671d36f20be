#pragma once

#include "platform/Component.h"

namespace seishun {

// Keeps the mute tick-box of its object showing the status box's mute state, which the M key
// changes too, in any scene: the box shows what the player hears.
class MuteToggleSync final : public eng::Component {
public:
    void update() override;
};

} // namespace seishun
