/*
 * Copies the music output's mute state into its object's toggle on each update; an object without
 * a toggle is left alone.
 */
#include "flow/MuteToggleSync.h"

#include "flow/AudioTry.h"
#include "flow/StatusBox.h"
#include "platform/MusicOutput.h"
#include "platform/Object.h"
#include "platform/widgets/Toggle.h"

namespace seishun {

void MuteToggleSync::update() {
    if (auto* toggle = object().get<eng::Toggle>()) toggle->isOn = musicPlayer(world()).output().mute();
}

} // namespace seishun
