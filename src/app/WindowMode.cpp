#include "app/Modes.h"

#include <cstdio>

namespace app {

int runWindowMode(const GameOptions&) {
    std::fprintf(stderr, "seishun: the window is not built yet\n");
    return 1;
}

} // namespace app
