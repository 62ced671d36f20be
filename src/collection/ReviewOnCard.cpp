/*
 * Sets the pressed card's name on the record panel's filler before Writing() reads it, and
 * activates the panel last, so a failed writing does not show it.
 */
#include "collection/ReviewOnCard.h"

#include "collection/CardFace.h"
#include "collection/ReviewEachCard.h"
#include "platform/Object.h"

namespace seishun {

void ReviewOnCard::OnClick(eng::Object& pressed) {
    const auto opened = cards::openedPanel(world());
    Card = opened.panel.ref();
    ReviewEachCard& filler = opened.filler.require<ReviewEachCard>();
    each = eng::refTo(filler);
    filler.Name = pressed.name();
    filler.Writing();
    opened.panel.setActive(true);
}

} // namespace seishun
