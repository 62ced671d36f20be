#pragma once

#include "platform/Component.h"

namespace eng {

// Root of an interface layer laid out in the 800 x 450 reference view (origin at the centre,
// y up). Canvases are drawn over the world, lower sortOrder first. The canvas's own transform
// only tells the renderer how large a reference unit is on screen; positions below it stay in
// reference units.
class Canvas final : public Component {
public:
    int sortOrder = 0;
};

} // namespace eng
