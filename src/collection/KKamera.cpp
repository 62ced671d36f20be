/*
 * Cuts the camera's viewport, given in fractions of the screen, to a centred 16:9 area when the
 * component awakes.
 */
#include "collection/KKamera.h"

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/widgets/Camera.h"

namespace seishun {

void KKamera::awake() {
    auto& camera = object().require<eng::Camera>();
    const eng::ScreenSize screen = world().screenSize();
    if (screen.width > 0 && screen.height > 0) {
        // A 1024 x 768 screen gives a = 0.75, so the view takes 0.5625 / 0.75 = 0.75 of the
        // height, with bars of 0.125.
        const float a = static_cast<float>(screen.height) / static_cast<float>(screen.width);
        if (a < kAspect) {
            // Wider than 16:9: bars left and right.
            camera.viewport = {(1 - a / kAspect) / 2, 0, a / kAspect, 1};
        } else {
            // Narrower: bars above and below.
            camera.viewport = {0, (1 - kAspect / a) / 2, 1, kAspect / a};
        }
    }
    removeSelf();
}

} // namespace seishun
