/*
 * Shows or hides the speaker's name plate, setting text, size and side before switching the plate
 * on.
 */
#include "conversation/NamePlate.h"

#include "platform/Object.h"
#include "platform/Text.h"
#include "platform/widgets/Label.h"

#include <algorithm>

namespace seishun {

void NamePlate::show(std::string_view name, PlateSide side) {
    if (name.empty()) {
        hide();
        return;
    }
    eng::Object& plate = object();
    eng::Object& text = plate.requireChild(kNamePlateText);
    auto& label = text.require<eng::Label>();
    label.text = std::string(name);
    // Japanese letters are about as wide as they are high.
    const auto characters = static_cast<float>(std::max<std::size_t>(eng::text::characterCount(name), 1));
    // A text 200 wide gives ten letters 20 each, so 30-point letters shrink to 20; five letters
    // would allow 40 and stay at 30.
    label.fontSize = std::min(points_, text.size.x / characters);
    side_ = side;
    plate.localPosition = side == PlateSide::Left ? left_ : right_;
    plate.setActive(true);
}

void NamePlate::hide() { object().setActive(false); }

} // namespace seishun
