#pragma once

namespace eng {
class World;
}

namespace seishun {

// The maze's tile and token template: a sprite one maze cell in size (in world units, a
// hundred reference points each), drawn below the tokens until it is given their order.
inline constexpr const char* kMazeTokenTemplate = "MazeToken";
inline constexpr float kMazeCellSize = 0.5f;

void registerMazeTokenTemplate(eng::World& world);

} // namespace seishun
