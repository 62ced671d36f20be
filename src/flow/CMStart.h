#pragma once

#include "platform/Component.h"

#include <string>

namespace eng {
class World;
}

namespace seishun {

// Readies the advertising service when its object is created; `ShowAd` (for a button) shows an
// advert if one is ready.
class CMStart final : public eng::Component {
public:
    void awake() override;
    void ShowAd();

    // The advertising game identifier: a configuration value ("advertGameId" in
    // Config/settings.json), never a constant of the code.
    [[nodiscard]] static std::string gameId(const eng::World& world);
};

} // namespace seishun
