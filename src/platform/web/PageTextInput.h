#pragma once

#include "platform/FrameInput.h"

#include <string>

namespace eng {
class Object;
class World;
}

namespace eng::web {

// The page's own text box, laid over the focused text field. A phone's on-screen keyboard and
// its input method type only into real page inputs, never into a canvas; the box takes the
// typing and the composition, and each frame hands the change to the field as typed text and
// backspaces, so the field's own rules (its length, its change handler) still hold. The box
// then shows what the field kept.
class PageTextInput {
public:
    // Shows the box at the field's place, in the canvas's CSS pixels.
    void follow(const Object& field, int x, int y, int width, int height);
    void hide();
    // Adds what was typed into the box since the last frame to the frame's input.
    void handOver(const World& world, FrameInput& input);

private:
    bool shown_ = false;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace eng::web
