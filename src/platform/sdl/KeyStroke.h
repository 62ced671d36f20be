#pragma once

#include "platform/FrameInput.h"
#include "platform/Geometry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace eng {
class World;
}

namespace eng::sdl {

// One press and release of a key as the window delivers it: the frames of input it makes (at
// least one; a Return or Space that taps the pointer makes two, down and up) and what it asks
// of the window itself.
struct KeyStroke {
    std::vector<FrameInput> frames;
    bool toggleMute = false;
    bool toggleFullscreen = false;
};

// The stroke of the key that SDL names `name` ("Escape", "Return", "Space", "Up", "F11", "M",
// "PageUp" ...), made by the window's own input handling with the pointer at `pointer`, held or
// not. Nothing when SDL knows no key of that name. Needs no display.
[[nodiscard]] std::optional<KeyStroke> strokeNamedKey(const World& world, std::string_view name, Vec2 pointer, bool pointerHeld);

} // namespace eng::sdl
