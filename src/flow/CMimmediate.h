#pragma once

#include "platform/Component.h"

namespace seishun {

// Shows an advert as soon as its scene starts, if one is ready.
class CMimmediate final : public eng::Component {
public:
    void start() override;
    // Shows an advert if one is ready (may also be bound to a button).
    void CMshow();
};

} // namespace seishun
