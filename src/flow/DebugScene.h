#pragma once

#include "platform/Component.h"

namespace seishun {

// A test entry: when its scene starts, the conversation named by the current record's
// ConvName runs at once.
class DebugScene final : public eng::Component {
public:
    void start() override;
};

} // namespace seishun
