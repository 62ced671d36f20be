#include "collection/CameraFillScreen.h"

#include "platform/EngineError.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/widgets/Camera.h"

#include <algorithm>

namespace seishun {

void CameraFillScreen::awake() {
    if (!refCamera) {
        if (auto* own = object().get<eng::Camera>()) refCamera = eng::refTo(*own);
    }
    UpdateCamera();
}

void CameraFillScreen::update() {
    const eng::ScreenSize screen = world().screenSize();
    if (screen.width != m_width || screen.height != m_height) UpdateCamera();
}

void CameraFillScreen::UpdateCamera() {
    eng::Camera* camera = refCamera.get();
    if (camera == nullptr) throw eng::EngineError("CameraFillScreen has no camera to fit");
    const eng::ScreenSize screen = world().screenSize();
    if (screen.width <= 0 || screen.height <= 0 || width <= 0 || height <= 0 || pixelPerUnit <= 0) return;
    const float s = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const float t = static_cast<float>(width) / static_cast<float>(height);
    // The reference view fills the screen's height on wider screens and its width on narrower
    // ones; the world's height follows so that its scale matches.
    camera->viewport = {0, 0, 1, 1};
    camera->orthographicSize = (static_cast<float>(height) * 0.5f) / pixelPerUnit * std::max(1.0f, t / s);
    m_width = screen.width;
    m_height = screen.height;
}

} // namespace seishun
