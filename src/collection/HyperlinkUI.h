#pragma once

#include "platform/Component.h"

namespace seishun {

// Sits on a rich-text label (eng::LinkLabel): a tap on a link of its text opens the link's
// target as a web address. A tap is a press and a release both inside the label, as a click.
class HyperlinkUI final : public eng::Component {
public:
    // Hooks
    void update() override;

    // The pointer-click handler: opens the link under the current pointer position, if any.
    void OnPointerClick();

private:
    [[nodiscard]] bool pointerInside() const;
    bool pressedInside_ = false;
};

} // namespace seishun
