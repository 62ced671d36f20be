/*
 * Gathers scripted input into one pending frame and hands it to the world in fixed time steps.
 */
#include "platform/headless/HeadlessBackend.h"

namespace eng {

void HeadlessBackend::step() {
    // Taken and reset before the world steps, so input added during the step waits for the next
    // frame.
    FrameInput input = std::move(next_);
    next_ = FrameInput{};
    input.controlHeld = input.controlHeld || controlHeld_;
    world_.step(input, deltaTime_);
}

void HeadlessBackend::deliver(const FrameInput& input) {
    next_.pointerDown = next_.pointerDown || input.pointerDown;
    next_.pointerUp = next_.pointerUp || input.pointerUp;
    if (input.pointerPosition) next_.pointerPosition = input.pointerPosition;
    next_.keys.insert(next_.keys.end(), input.keys.begin(), input.keys.end());
    next_.typedText += input.typedText;
    if (input.composition) next_.composition = input.composition;
    next_.wheel += input.wheel;
    next_.controlHeld = next_.controlHeld || input.controlHeld;
}

void HeadlessBackend::runFrames(int count) {
    for (int i = 0; i < count; ++i) step();
}

void HeadlessBackend::runFor(double seconds) {
    // The small slack absorbs rounding, so a sum just short of the end does not cost an extra
    // frame.
    const double end = world_.time() + seconds - 1e-9;
    while (world_.time() < end) step();
}

} // namespace eng
