#pragma once

#include "platform/Component.h"

#include <string>

namespace seishun {

// The explanation of one item, on the child of "ireteoku" named by the item's explanation key.
class ItemStatus final : public eng::Component {
public:
    ItemStatus() = default;
    explicit ItemStatus(std::string text) : setumei(std::move(text)) {}

    std::string setumei = "a";
};

} // namespace seishun
