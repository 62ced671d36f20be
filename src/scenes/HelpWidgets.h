#pragma once

namespace eng {
class World;
}

namespace seishun {

// Registers the template of the help overlay, which lists every key and control; GameKeys
// makes it over whatever screen is shown.
void registerHelp(eng::World& world);

} // namespace seishun
