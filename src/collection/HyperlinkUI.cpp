/*
 * Matches pointer presses and releases into taps and opens the link under a tap. update() keeps in
 * pressedInside_ whether the press began on the label and calls OnPointerClick() when the release
 * also lands on it. The inside test and the link lookup both go through localPointer(), so they
 * work in the same coordinates.
 */
#include "collection/HyperlinkUI.h"

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/widgets/LinkLabel.h"

#include <cmath>

namespace seishun {

namespace {

// The pointer in the label's own coordinates (origin at its centre, reference units).
eng::Vec2 localPointer(const eng::Object& label) {
    const eng::Vec2 p = label.world().pointer().position;
    const eng::Vec3 centre = label.position();
    const eng::Vec3 scale = label.lossyScale();
    // A zero scale counts as 1, which keeps the division finite.
    const float sx = scale.x != 0 ? scale.x : 1;
    const float sy = scale.y != 0 ? scale.y : 1;
    return {(p.x - centre.x) / sx, (p.y - centre.y) / sy};
}

} // namespace

void HyperlinkUI::update() {
    const eng::PointerState& pointer = world().pointer();
    // The press is read before the release, so both arriving in one frame still count as a tap.
    if (pointer.down) pressedInside_ = pointerInside();
    if (pointer.up) {
        const bool click = pressedInside_ && pointerInside();
        pressedInside_ = false;
        if (click) OnPointerClick();
    }
}

void HyperlinkUI::OnPointerClick() {
    const auto& label = object().require<eng::LinkLabel>();
    const auto link = label.linkAt(localPointer(object()));
    if (!link) return;
    // The opener itself refuses anything but http and https.
    if (!world().links().open(*link)) world().log().warning("link not opened: " + *link);
}

bool HyperlinkUI::pointerInside() const {
    const eng::Vec2 local = localPointer(object());
    const eng::Vec2 half{object().size.x / 2, object().size.y / 2};
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y;
}

} // namespace seishun
