#pragma once

#include "platform/Component.h"

namespace seishun {

// Clears the punishment for a wrong save when its object is created.
class ChangeCorectSaveFlag final : public eng::Component {
public:
    void awake() override;
};

} // namespace seishun
