#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace eng {
class Camera;
}

namespace seishun {

// Fits a camera that draws world pictures (the maze) to the whole screen, at the scale of the
// interface whatever the screen's shape: one world unit stays `pixelPerUnit` points of the
// reference view. A wider screen shows more of the world to the sides, a narrower one more
// above and below, and the interface canvases stay on the centred reference view. Where the
// letterboxing fit would shrink the world against the interface on a wide phone, this keeps
// the tokens as large as the buttons beside them.
class CameraFillScreen final : public eng::Component {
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
};

} // namespace seishun
