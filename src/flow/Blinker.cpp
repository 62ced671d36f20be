/*
 * Each update works out the label's alpha from the time since blinking last started; at the
 * default values a 1.2-second cycle is opaque for 0.8 and clear for 0.4.
 */
#include "flow/Blinker.h"

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/widgets/Label.h"

#include <cmath>

namespace seishun {

void Blinker::update() {
    auto* label = object().get<eng::Label>();
    if (label == nullptr || period <= 0) return;
    const bool wanted = !shownWhile || shownWhile();
    if (wanted && !wanted_) since_ = world().time();
    wanted_ = wanted;
    const double phase = std::fmod(world().time() - since_, static_cast<double>(period));
    label->color.a = wanted && phase < shownFor ? 255 : 0;
}

} // namespace seishun
