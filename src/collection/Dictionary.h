#pragma once

#include "collection/CardAlbum.h"
#include "collection/Human.h"

namespace seishun {

// The character dictionary (scene "Ichiran"): the 22 characters, eight cards to a page over
// three pages, each card with its number and face. A card of a character whose story no
// finished student completed carries a lock.
class Dictionary final : public CardAlbum {
public:
    Dictionary();

    // The album on "All" shows page 1 when the scene starts.
    void start() override;

protected:
    eng::Object* makeCard(int k) override;
};

} // namespace seishun
