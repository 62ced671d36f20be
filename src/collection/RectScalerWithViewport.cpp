/*
 * Keeps a rectangle's scale and size in step with the pixel size of the main camera's viewport.
 * UpdateRect() does the scaling and records the values it used; update() compares against that
 * record each frame and scales again only on a difference. While there is no main camera or a size
 * is zero, nothing is changed or recorded.
 */
#include "collection/RectScalerWithViewport.h"

#include "platform/EngineError.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/widgets/Camera.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace seishun {

namespace {

struct ViewportPixels {
    float width;
    float height;
};

std::optional<ViewportPixels> mainViewportPixels(const eng::World& world) {
    const eng::Camera* camera = world.mainCamera();
    if (camera == nullptr) return std::nullopt;
    const eng::ScreenSize screen = world.screenSize();
    return ViewportPixels{camera->viewport.width * static_cast<float>(screen.width),
                          camera->viewport.height * static_cast<float>(screen.height)};
}

float logOf(float value) { return std::log(value) / std::log(RectScalerWithViewport::kLogBase); }

} // namespace

void RectScalerWithViewport::awake() {
    if (!refRect) refRect = object().ref();
    UpdateRect();
}

void RectScalerWithViewport::update() { UpdateRectWithCheck(); }

void RectScalerWithViewport::UpdateRect() {
    if (referenceResolution.x == 0 || referenceResolution.y == 0) return;
    const auto viewport = mainViewportPixels(world());
    if (!viewport) return;
    const float vw = viewport->width;
    const float vh = viewport->height;
    if (vw == 0 || vh == 0) return;
    // The two ratios are mixed as logarithms, so doubling one side and halving the other cancel
    // out at a match of 0.5. A 1600 x 450 viewport on 800 x 450 gives a = 1 and b = 0; at 0.5 the
    // scale is 2^0.5, about 1.41.
    const float a = logOf(vw / referenceResolution.x);
    const float b = logOf(vh / referenceResolution.y);
    const float scale = std::pow(kLogBase, a + (b - a) * matchWidthOrHeight);
    if (std::isnan(scale) || !(scale > 0)) return;
    eng::Object* rect = refRect.get();
    if (rect == nullptr) throw eng::EngineError("RectScalerWithViewport has no rectangle to scale");
    rect->localScale = {scale, scale, scale};
    // Size times scale equals the viewport again, so the rectangle covers it at any match.
    rect->size = {vw / scale, vh / scale};
    m_width = vw;
    m_height = vh;
    m_matchWidthOrHeight = matchWidthOrHeight;
}

void RectScalerWithViewport::UpdateRectWithCheck() {
    const auto viewport = mainViewportPixels(world());
    if (!viewport) return;
    if (viewport->width != m_width || viewport->height != m_height || matchWidthOrHeight != m_matchWidthOrHeight) {
        UpdateRect();
    }
}

void RectScalerWithViewport::setReferenceResolution(eng::Vec2 resolution) {
    referenceResolution = resolution;
    // The per-frame check does not compare the reference resolution, so this call is what makes a
    // new one take effect.
    UpdateRect();
}

void RectScalerWithViewport::setMatchWidthOrHeight(float match) {
    matchWidthOrHeight = std::clamp(match, 0.0f, 1.0f);
    UpdateRect();
}

} // namespace seishun
