#pragma once

#include "platform/Component.h"

namespace seishun {

class BiggestSave;

// Carried by the closing conversation of a finished game: records the student when created.
class ZezirizuSave final : public eng::Component {
public:
    void awake() override;

private:
    BiggestSave* bigsave = nullptr;
};

} // namespace seishun
