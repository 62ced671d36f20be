#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace seishun {

class ReviewEachCard;

// The handler on each card of the review: opens the record card of its student.
class ReviewOnCard final : public eng::Component {
public:
    eng::Ref<eng::Object> Card;    // the record card panel
    eng::Ref<ReviewEachCard> each;  // that panel's filler

    // Fills the record card for the tapped card ("Humans " + entry index) and shows it.
    void OnClick(eng::Object& pressed);
};

} // namespace seishun
