#pragma once

#include "platform/World.h"

namespace seishun {

class AudioTry;
class BiggestSave;
class DataSaver_Loader;
class WaitFlasher;

inline constexpr const char* kStatusBoxName = "StatusBox";

// Creates the status box unless one exists: the persistent object that carries the save store,
// the lifetime records store, the music player and the flash effect for the whole run. Scene
// builders call it, so a scene loaded first (or by a test) still finds its services; the title
// calls it only after its own first-launch check has looked at the storage folder.
eng::Object& ensureStatusBox(eng::World& world);

// The services, looked up on the box at the moment of use (never held across a scene load).
// Each throws EngineError when the box or the service is missing.
[[nodiscard]] DataSaver_Loader& saveStore(const eng::World& world);
[[nodiscard]] BiggestSave& recordsStore(const eng::World& world);
[[nodiscard]] AudioTry& musicPlayer(const eng::World& world);
[[nodiscard]] WaitFlasher& flasher(const eng::World& world);

} // namespace seishun
