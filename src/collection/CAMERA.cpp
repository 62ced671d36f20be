/*
 * Computes a centred viewport of a given aspect from the screen size, in fractions of the screen,
 * and sets it on the camera.
 */
#include "collection/CAMERA.h"

#include "platform/EngineError.h"
#include "platform/World.h"
#include "platform/widgets/Camera.h"

#include <algorithm>

namespace seishun {

void CAMERA::awake() {
    eng::Camera* target = camera.get();
    if (target == nullptr) throw eng::EngineError("CAMERA has no camera to fit");
    const eng::ScreenSize screen = world().screenSize();
    // A window minimised to nothing has no shape to fit; the old viewport stays.
    if (screen.width <= 0 || screen.height <= 0 || baseWidth <= 0 || baseHeight <= 0) return;
    const float W = static_cast<float>(screen.width);
    const float H = static_cast<float>(screen.height);
    // The tighter side sets the scale. For 16 : 9 on 1600 × 1200 it is min(133.3, 100) = 100, so
    // the viewport is 1 wide and 0.75 high, starting at 0.125.
    const float scale = std::min(H / baseHeight, W / baseWidth);
    const float width = scale * baseWidth / W;
    const float height = scale * baseHeight / H;
    target->viewport = {(1 - width) / 2, (1 - height) / 2, width, height};
}

} // namespace seishun
