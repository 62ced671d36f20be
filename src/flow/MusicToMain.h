#pragma once

#include "platform/Component.h"

namespace seishun {

// Placed in scenes that must return to the title music: starts it when created.
class MusicToMain final : public eng::Component {
public:
    void awake() override;
};

} // namespace seishun
