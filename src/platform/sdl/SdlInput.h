#pragma once

#include "platform/FrameInput.h"
#include "platform/Geometry.h"

#include <SDL2/SDL_events.h>

#include <deque>
#include <optional>
#include <string>

namespace eng {
class World;
}

namespace eng::sdl {

// What the window itself is asked to do by an event.
enum class WindowAction { None, Quit, ToggleFullscreen, ToggleMute };

// Turns SDL events into the world's frames of input, as a player expects:
//  - mouse and touch are one primary pointer (the first finger down; SDL's mouse events made
//    from touches are ignored), in the reference view through the world's main camera;
//  - Enter or Space is a tap at the pointer (down in one frame, up in the next), unless a
//    button on the screen is bound to that key, which then presses only that button;
//  - the arrow keys and WASD are the four move keys; A and S are the letters A and S instead
//    where no button of the screen is bound to their move; Escape, Backspace, Page Up, Page
//    Down, Home, End, F1 and PrtSc are themselves;
//  - the wheel's steps and whether a Ctrl key is held go with each frame;
//  - M asks for mute, F11 or Alt+Enter for fullscreen, closing the window to quit;
//  - while a text field has the focus, letters and Space are typed (SDL's text input and the
//    input method's composition) instead of acting as keys, and the Enter with which the input
//    method commits its composition is not the field's Enter.
// Presses that come faster than the frames are queued, so that a quick click still arrives as a
// press in one frame and a release in the same or a later one, never lost.
class SdlInput {
public:
    // Renderer pixels per window coordinate (above 1 on high-density screens), and the
    // renderer's size in pixels, where normalised touch positions land.
    void setPixelScale(float x, float y);
    void setOutputSize(ScreenSize size) { output_ = size; }

    // Takes one event. The world tells where the pointer lands, whether a text field has the
    // focus and which keys its buttons are bound to. Event memory (the extended composition
    // text) stays the caller's.
    WindowAction handle(const SDL_Event& event, const World& world);

    // The input of the next frame, and whether more frames of input are waiting.
    [[nodiscard]] FrameInput takeFrame();
    [[nodiscard]] bool framesPending() const { return !pending_.empty(); }

    // Puts the pointer where a driver that moves it itself (the scenario runner) has it.
    void placePointer(Vec2 position, bool held) {
        position_ = position;
        held_ = held;
    }

    [[nodiscard]] bool pointerHeld() const { return held_; }
    [[nodiscard]] bool controlHeld() const { return leftControl_ || rightControl_; }
    [[nodiscard]] bool composing() const { return !composition_.empty() || committedFrame_; }

private:
    FrameInput& current();
    FrameInput& fresh();
    void pointerDown(Vec2 position);
    void pointerUp(Vec2 position);
    void pointerMoved(Vec2 position);
    void key(Key key);
    WindowAction keyDown(const SDL_KeyboardEvent& event, const World& world);
    [[nodiscard]] Vec2 fromWindow(const World& world, float x, float y) const;

    std::deque<FrameInput> pending_;
    Vec2 position_;
    bool held_ = false;
    std::optional<SDL_FingerID> finger_;
    std::string composition_;     // the input method's text being composed
    bool committedFrame_ = false;  // a composition was committed since the last frame was taken
    bool leftControl_ = false;
    bool rightControl_ = false;
    float scaleX_ = 1;
    float scaleY_ = 1;
    ScreenSize output_{};
};

// True when an active, interactable button of the world lists the key.
[[nodiscard]] bool keyIsBound(const World& world, Key key);

} // namespace eng::sdl
