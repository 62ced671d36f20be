#pragma once

#include "platform/Component.h"
#include "platform/Geometry.h"

namespace eng {

// An orthographic camera. The viewport is normalised (0..1, origin at the bottom left); the
// orthographic size is half the height of the view in world units. The main camera also
// decides where the interface canvases are drawn on screen.
class Camera final : public Component {
public:
    Rect viewport{0, 0, 1, 1};
    float orthographicSize = 2.25f;
    bool isMain = true;
    Color background{0, 0, 0, 255};
};

} // namespace eng
