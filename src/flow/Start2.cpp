/*
 * Takes the presses of the main menu. A button's instance finds its scene by looking up its own
 * object's name in a small table. The two toggles flip state that lives on the status box, so it
 * does not matter which instance was pressed.
 */
#include "flow/Start2.h"

#include "flow/AudioTry.h"
#include "flow/StatusBox.h"
#include "platform/MusicOutput.h"
#include "platform/World.h"
#include "state/BiggestSave.h"
#include "state/SceneNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace seishun {

namespace {
constexpr std::array<std::pair<std::string_view, const char*>, 4> kMenuTargets = {{
    {"Button", kLoadScene},
    {"Button1", kDictionaryScene},
    {"Button2", kReviewScene},
    {"Button3", kTutorialScene},
}};
} // namespace

// Sets the mode rather than flipping it, since several instances on the menu run this and the
// result must not depend on their number.
void Start2::start() { recordsStore(world()).BigData.challengemode = true; }

void Start2::OnClick() {
    for (const auto& [button, scene] : kMenuTargets) {
        if (object().name() == button) {
            world().loadScene(scene);
            return;
        }
    }
}

void Start2::MuteToggle() {
    eng::MusicOutput& output = musicPlayer(world()).output();
    output.setMute(!output.mute());
}

void Start2::ChallengeToggle() {
    // Taken by reference, so the flip lands in the store and not in a copy.
    auto& records = recordsStore(world()).BigData;
    records.challengemode = !records.challengemode;
}

} // namespace seishun
