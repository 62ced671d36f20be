/*
 * Fits a camera on creation and again when an update finds another screen size than the last one
 * fitted. The fit compares the screen's aspect with the reference's and sets viewport and
 * orthographic size together.
 */
#include "collection/CameraStableAspect.h"

#include "platform/EngineError.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/widgets/Camera.h"

namespace seishun {

void CameraStableAspect::awake() {
    // A camera set in the scene wins over the one on this object; with neither, UpdateCamera
    // throws.
    if (!refCamera) {
        if (auto* own = object().get<eng::Camera>()) refCamera = eng::refTo(*own);
    }
    UpdateCamera();
}

void CameraStableAspect::update() { UpdateCameraWithCheck(); }

void CameraStableAspect::UpdateCamera() {
    eng::Camera* camera = refCamera.get();
    if (camera == nullptr) throw eng::EngineError("CameraStableAspect has no camera to fit");
    const eng::ScreenSize screen = world().screenSize();
    // Nothing to fit on an empty screen or with an empty reference; the next real size will be.
    if (screen.width <= 0 || screen.height <= 0 || width <= 0 || height <= 0 || pixelPerUnit <= 0) return;
    const float s = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const float t = static_cast<float>(width) / static_cast<float>(height);
    float size = (static_cast<float>(height) * 0.5f) / pixelPerUnit;
    if (s < t) {
        camera->viewport = {0, (1 - s / t) / 2, 1, s / t};
    } else {
        camera->viewport = {(1 - t / s) / 2, 0, t / s, 1};
        // With the default settings a 1600 × 450 screen has twice the reference aspect: the
        // viewport is half as wide, starts at 0.25, and the size grows from 2.25 to 4.5.
        size *= s / t;
    }
    camera->orthographicSize = size;
    // Recorded only after a completed fit, so a skipped one is tried again on the next update.
    m_width = screen.width;
    m_height = screen.height;
}

void CameraStableAspect::UpdateCameraWithCheck() {
    const eng::ScreenSize screen = world().screenSize();
    if (screen.width != m_width || screen.height != m_height) UpdateCamera();
}

} // namespace seishun
