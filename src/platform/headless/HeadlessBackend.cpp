#include "platform/headless/HeadlessBackend.h"

namespace eng {

void HeadlessBackend::step() {
    FrameInput input = std::move(next_);
    next_ = FrameInput{};
    world_.step(input, deltaTime_);
}

void HeadlessBackend::runFrames(int count) {
    for (int i = 0; i < count; ++i) step();
}

void HeadlessBackend::runFor(double seconds) {
    const double end = world_.time() + seconds - 1e-9;
    while (world_.time() < end) step();
}

} // namespace eng
