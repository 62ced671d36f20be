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
    // Each time it comes to hold, the label shows at once and the blinking starts from there.
    std::function<bool()> shownWhile;

    void update() override;

private:
    bool wanted_ = false;
    double since_ = 0;  // world time when the label was last wanted again
};

} // namespace seishun
