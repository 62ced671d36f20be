#include "collection/CameraFillScreen.h"

#include "platform/EngineError.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/widgets/Camera.h"

#include <algorithm>

namespace seishun {

namespace {
constexpr float kReferenceWidth = 800;
constexpr float kReferenceHeight = 450;
} // namespace

void CameraFillScreen::awake() { fit(); }

void CameraFillScreen::update() {
    const eng::ScreenSize screen = world().screenSize();
    if (screen != fitted_) fit();
}

void CameraFillScreen::fit() {
    eng::Camera& camera = object().require<eng::Camera>();
    const eng::ScreenSize screen = world().screenSize();
    if (screen.width <= 0 || screen.height <= 0 || pixelPerUnit <= 0) return;
    const float screenAspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    // The reference view fills the screen's height on wider screens and its width on narrower
    // ones; the world's height in view follows, so that its scale matches.
    const float narrowing = std::max(1.0f, kReferenceWidth / kReferenceHeight / screenAspect);
    camera.viewport = {0, 0, 1, 1};
    camera.orthographicSize = kReferenceHeight * 0.5f / pixelPerUnit * narrowing;
    fitted_ = screen;
}

} // namespace seishun
