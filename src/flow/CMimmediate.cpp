/*
 * Initialises the advertising service, then checks once for a ready advert, without waiting for
 * one.
 */
#include "flow/CMimmediate.h"

#include "flow/CMStart.h"
#include "platform/World.h"

namespace seishun {

void CMimmediate::start() {
    world().ads().initialize(CMStart::gameId(world()));
    CMshow();
}

void CMimmediate::CMshow() {
    eng::AdService& ads = world().ads();
    if (ads.isReady()) ads.show();
}

} // namespace seishun
