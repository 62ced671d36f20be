#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace seishun {

class EachCard;

// The handler on each card of the dictionary: opens the identity card of its character.
class OnCard final : public eng::Component {
public:
    eng::Ref<eng::Object> Card;  // the identity card panel
    eng::Ref<EachCard> each;     // that panel's filler

    // Fills the identity card for the tapped card ("Humans " + number) and shows it.
    void OnClick(eng::Object& pressed);
};

} // namespace seishun
