#pragma once

#include "platform/Component.h"

#include <functional>

namespace seishun {

// Makes the label of its object blink, as a "tap to start" prompt or a "tap to go on" mark
// does. It clears the label's colour instead of hiding the object, because a hidden object
// would stop its own updates.
class Blinker final : public eng::Component {
public:
    float period = 1.2f;    // seconds of one blink
    float shownFor = 0.8f;  // seconds of each period that the label is shown
    // The label blinks only while this holds and stays clear otherwise; unset, it always blinks.
    std::function<bool()> shownWhile;

    void update() override;
};

} // namespace seishun
