/*
 * Starts the main music through the shared music player when its object awakes.
 */
#include "flow/MusicToMain.h"

#include "flow/AudioTry.h"
#include "flow/StatusBox.h"

namespace seishun {

void MusicToMain::awake() { musicPlayer(world()).MainSoundPlay(); }

} // namespace seishun
