#pragma once

#include "platform/World.h"
#include "state/Stores.h"

namespace seishun {

class AudioTry;
class Backlog;
class ReadingModes;
class ReadLines;
class SettingsStore;
class WaitFlasher;

// Creates the status box unless one exists: the persistent object that carries the save store,
// the lifetime records store, the music player and the flash effect for the whole run. Scene
// builders call it, so a scene loaded first (or by a test) still finds its services; the title
// calls it only after its own first-launch check has looked at the storage folder.
eng::Object& ensureStatusBox(eng::World& world);

// The services of the scene flow on the box (the stores' are in state/Stores.h), looked up at
// the moment of use. Each throws EngineError when the box or the service is missing.
[[nodiscard]] AudioTry& musicPlayer(const eng::World& world);
[[nodiscard]] WaitFlasher& flasher(const eng::World& world);

// The reading comforts on the box: the lines of this sitting, the lines read in any game, and
// the auto and skip modes.
[[nodiscard]] Backlog& backlog(const eng::World& world);
[[nodiscard]] ReadLines& readLines(const eng::World& world);
[[nodiscard]] ReadingModes& readingModes(const eng::World& world);
// The player's settings.
[[nodiscard]] SettingsStore& settingsStore(const eng::World& world);

} // namespace seishun
