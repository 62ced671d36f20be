#pragma once

#include "platform/FrameInput.h"
#include "platform/World.h"

namespace eng {

// Runs a world without a window: a fixed time step and a scripted pointer.
class HeadlessBackend {
public:
    explicit HeadlessBackend(World& world) : world_(world) {}

    void setDeltaTime(double seconds) { deltaTime_ = seconds; }
    [[nodiscard]] double deltaTime() const { return deltaTime_; }

    // Pointer, in the 800 x 450 reference view. Down and up take effect in the next frame.
    void setPointer(Vec2 position) { next_.pointerPosition = position; }
    void pointerDown() { next_.pointerDown = true; }
    void pointerUp() { next_.pointerUp = true; }
    void pressKey(Key key) { next_.keys.push_back(key); }
    void type(std::string text) { next_.typedText += text; }
    // Adds a frame of input made elsewhere (a window's key stroke) to the next frame's input.
    void deliver(const FrameInput& input);
    // Where the pointer is for the next frame.
    [[nodiscard]] Vec2 pointerPosition() const { return next_.pointerPosition.value_or(world_.pointer().position); }
    void scrollWheel(float steps) { next_.wheel += steps; }
    // Held until released, for every following frame.
    void holdControl(bool held) { controlHeld_ = held; }

    // One frame with the input gathered since the last one.
    void step();
    void runFrames(int count);
    // Runs frames until `seconds` of game time have passed.
    void runFor(double seconds);

    [[nodiscard]] World& world() const { return world_; }

private:
    World& world_;
    double deltaTime_ = 1.0 / 60.0;
    FrameInput next_;
    bool controlHeld_ = false;
};

} // namespace eng
