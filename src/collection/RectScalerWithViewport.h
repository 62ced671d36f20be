#pragma once

#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Ref.h"

namespace seishun {

// Scales an interface rectangle (a canvas) to the main camera's viewport, following its width,
// its height or a mix of both, so the reference layout fills exactly the fitted view.
class RectScalerWithViewport final : public eng::Component {
public:
    // Settings
    eng::Ref<eng::Object> refRect;              // unset: the object it sits on
    eng::Vec2 referenceResolution{800, 450};  // in pixels
    float matchWidthOrHeight = 0;               // 0 follows the width, 1 the height
    // The values of the last scaling.
    float m_width = -1;
    float m_height = -1;
    float m_matchWidthOrHeight = 0;

    static constexpr float kLogBase = 2;

    // Hooks
    void awake() override;
    void update() override;

    // Scaling
    void UpdateRect();
    // Scales only when the viewport's pixel size or the match differs from the last scaling.
    void UpdateRectWithCheck();

    // Changing a setting scales again at once.
    void setReferenceResolution(eng::Vec2 resolution);
    void setMatchWidthOrHeight(float match);
};

} // namespace seishun
