#pragma once

#include "collection/CardAlbum.h"

namespace seishun {

// The review of past students (scene "Review"): every finished student of the lifetime
// records, oldest first, eight cards to a page, each card with its number and the name.
class Review final : public CardAlbum {
public:
    eng::Ref<eng::Object> NobodyYet;  // the note shown while no student has finished, if set

    // The album on "All" counts the finished students and shows page 1 when the scene starts.
    void start() override;

protected:
    eng::Object* makeCard(int k) override;
};

} // namespace seishun
