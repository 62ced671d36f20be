#pragma once

#include "platform/Component.h"

namespace seishun {

// The main menu's controller, one on each menu button and toggle: play, character dictionary,
// past students, tutorial; the music mute and the challenge-mode switch.
class Start2 final : public eng::Component {
public:
    // Challenge mode is switched on at every entry of the menu, whatever it was before.
    void start() override;

    // By the name of its own object: "Button", "Button1", "Button2", "Button3"; others do nothing.
    void OnClick();
    // Flips the mute state of the status box's audio output, which holds in every scene.
    void MuteToggle();
    // Flips challenge mode (it reaches the records file with their next write).
    void ChallengeToggle();
};

} // namespace seishun
