#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace eng {
class Camera;
}

namespace seishun {

// Fits a camera's viewport once, when its object is created: the largest centred rectangle of
// the aspect baseWidth : baseHeight, with bars on the two sides where the screen's shape differs.
class CAMERA final : public eng::Component {
public:
    // Settings
    eng::Ref<eng::Camera> camera;
    float baseWidth = 16;
    float baseHeight = 9;

    // Hooks
    void awake() override;
};

} // namespace seishun
