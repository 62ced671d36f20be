#pragma once

#include "platform/Component.h"

namespace seishun {

// Fits the camera it sits on to 16:9 once, when its object is created, then removes itself.
class KKamera final : public eng::Component {
public:
    // Hooks
    void awake() override;

    // Height over width of the view it keeps.
    static constexpr float kAspect = 0.5625f;
};

} // namespace seishun
