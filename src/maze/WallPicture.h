#pragma once

#include <span>
#include <string>

namespace seishun {

// The name of a wall tile's picture, from the floor around it. The 3 × 3 neighbourhood is
// numbered like a telephone keypad (1 2 3 above, 4 and 6 beside, 7 8 9 below); a floor edge
// neighbour opens the three slots on its side, and a corner whose two edge slots stayed closed
// takes the state of its diagonal cell. The name is "wall" and the open slots in ascending
// order, or "wall0" for none, so that the pictures join into smooth walls.
class WallPicture {
public:
    [[nodiscard]] static std::string nameFor(std::span<const int> cells, int width, int height, int cell);
};

} // namespace seishun
