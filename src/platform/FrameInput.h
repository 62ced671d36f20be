#pragma once

#include "platform/Geometry.h"
#include "platform/widgets/Key.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {

// What the backend saw since the last frame.
struct FrameInput {
    bool pointerDown = false;  // the primary pointer went down
    bool pointerUp = false;    // the primary pointer was released
    std::optional<Vec2> pointerPosition;  // in the reference view (origin centre, y up)
    std::vector<Key> keys;                // keys pressed
    float wheel = 0;                      // wheel steps: positive away from the player (up), negative towards
    bool controlHeld = false;             // a Ctrl key is held down
    std::string typedText;                // committed text input (UTF-8)
    std::optional<std::string> composition;  // the input method's text being composed
};

// The pointer as the game sees it during a frame.
struct PointerState {
    bool down = false;  // went down this frame
    bool up = false;    // was released this frame
    bool held = false;
    Vec2 position;
    float wheel = 0;  // wheel steps this frame, positive up
};

} // namespace eng
