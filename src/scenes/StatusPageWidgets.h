#pragma once

namespace eng {
class Object;
class World;
} // namespace eng

namespace seishun {

// The status sheet "StatusPage" over the week's screen, with its StatusPage controller; it goes
// when closed.
eng::Object& makeStatusPage(eng::World& world, int sortOrder);

} // namespace seishun
