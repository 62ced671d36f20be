#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace seishun {

// Shows or hides a panel from the buttons it is bound to.
class ForBack final : public eng::Component {
public:
    // Settings
    eng::Ref<eng::Object> aa;  // the panel

    // Button handlers
    void OnClick();   // hides the panel
    void OnClick1();  // shows the panel
};

} // namespace seishun
