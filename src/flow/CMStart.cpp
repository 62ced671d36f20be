/*
 * Passes the configured game identifier to the advertising service, and shows an advert on request
 * when one is ready.
 */
#include "flow/CMStart.h"

#include "platform/World.h"

namespace seishun {

namespace {
constexpr const char* kGameIdSetting = "advertGameId";
}

std::string CMStart::gameId(const eng::World& world) {
    std::string id = world.setting(kGameIdSetting);
    // An empty identifier is still returned, so initialisation goes ahead after the warning.
    if (id.empty()) world.log().warning(std::string("no ") + kGameIdSetting + " in the settings; adverts start without one");
    return id;
}

void CMStart::awake() { world().ads().initialize(gameId(world())); }

void CMStart::ShowAd() {
    eng::AdService& ads = world().ads();
    if (ads.isReady()) ads.show();
}

} // namespace seishun
