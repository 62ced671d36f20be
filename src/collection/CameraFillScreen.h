#pragma once

#include "platform/Component.h"
#include "platform/Geometry.h"

namespace seishun {

// Fits the camera on its object, which draws world pictures (the maze), to the whole screen at
// the scale of the interface whatever the screen's shape: one world unit stays `pixelPerUnit`
// points of the 800 × 450 reference view. A wider screen shows more of the world to the sides,
// a narrower one more above and below; the interface canvases stay on the centred reference
// view. (Letterboxing and growing the view, as CameraStableAspect does, would shrink the world
// against the interface on a wide phone.)
class CameraFillScreen final : public eng::Component {
public:
    float pixelPerUnit = 100;

    // Hooks
    void awake() override;
    void update() override;  // fits again when the screen size changes

private:
    void fit();
    eng::ScreenSize fitted_{-1, -1};
};

} // namespace seishun
