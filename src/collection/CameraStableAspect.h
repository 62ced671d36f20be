#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace eng {
class Camera;
}

namespace seishun {

// Keeps a camera's viewport and zoom fitted to the reference view as the screen size changes:
// bars above and below on narrower screens; on wider ones bars left and right and an
// orthographic size grown by the excess of the screen's aspect over the reference's.
class CameraStableAspect final : public eng::Component {
public:
    // Settings
    eng::Ref<eng::Camera> refCamera;  // unset: the camera on the same object
    int width = 800;
    int height = 450;
    float pixelPerUnit = 100;
    // The screen size of the last fitting.
    int m_width = -1;
    int m_height = -1;

    // Hooks
    void awake() override;
    void update() override;

    // Fitting
    void UpdateCamera();
    // Fits only when the screen size differs from the last fitting.
    void UpdateCameraWithCheck();
};

} // namespace seishun
