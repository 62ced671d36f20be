/*
 * Hands the pressed card's name to the panel's filler, which must have it before Writing(), and
 * shows the panel only after the writing has succeeded.
 */
#include "collection/OnCard.h"

#include "collection/CardFace.h"
#include "collection/EachCard.h"
#include "platform/Object.h"

namespace seishun {

void OnCard::OnClick(eng::Object& pressed) {
    const auto opened = cards::openedPanel(world());
    Card = opened.panel.ref();
    EachCard& filler = opened.filler.require<EachCard>();
    each = eng::refTo(filler);
    filler.Name = pressed.name();
    filler.Writing();
    opened.panel.setActive(true);
}

} // namespace seishun
