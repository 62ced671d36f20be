#pragma once

#include "platform/Component.h"
#include "platform/Geometry.h"

namespace eng {

// Places its active children row by row, `columns` to a row, starting at its top-left corner.
// Layout happens in the render phase of each frame, so by the end of the frame in which the
// children were created they stand in their cells.
class GridContainer final : public Component {
public:
    int columns = 1;
    Vec2 cellSize{1, 1};
    Vec2 spacing{0, 0};

    void layout() const;
};

} // namespace eng
