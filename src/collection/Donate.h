#pragma once

#include "platform/Component.h"

namespace seishun {

// A marker on the menu's support panel; it does nothing.
class Donate final : public eng::Component {};

} // namespace seishun
