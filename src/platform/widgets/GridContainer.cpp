/*
 * Numbers the active children in order and derives each one's cell, so inactive children leave no
 * gap.
 */
#include "platform/widgets/GridContainer.h"

#include "platform/Object.h"

namespace eng {

void GridContainer::layout() const {
    const int cols = columns > 0 ? columns : 1;
    int index = 0;
    for (Object* child : object().children()) {
        if (!child->activeSelf()) continue;
        const int row = index / cols;
        const int col = index % cols;
        // Positions are cell centres: with cells 10 wide and spacing 2, column 1 lands at 12 + 5 =
        // 17.
        child->localPosition.x = col * (cellSize.x + spacing.x) + cellSize.x / 2;
        child->localPosition.y = -(row * (cellSize.y + spacing.y) + cellSize.y / 2);
        child->size = cellSize;
        ++index;
    }
}

} // namespace eng
