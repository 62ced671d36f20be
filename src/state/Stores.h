#pragma once

#include "platform/Object.h"
#include "platform/World.h"

namespace seishun {

class BiggestSave;
class DataSaver_Loader;

// The status box: the persistent object that carries the game's services for the whole run.
// The scene flow creates it (flow/StatusBox.h); the records' stores live on it.
inline constexpr const char* kStatusBoxName = "StatusBox";

// A service of the status box, looked up at the moment of use (never held across a scene
// load). Throws EngineError when the box or the service is missing.
template <class Service>
[[nodiscard]] Service& statusBoxService(const eng::World& world) {
    return world.require(kStatusBoxName).require<Service>();
}

[[nodiscard]] DataSaver_Loader& saveStore(const eng::World& world);
[[nodiscard]] BiggestSave& recordsStore(const eng::World& world);

// What the save button asks of the status box's music player: it goes back to the title with
// the title music. The player itself belongs to the scene flow, which implements this.
class TitleMusic {
public:
    virtual ~TitleMusic() = default;
    virtual void MainSoundPlay() = 0;
};
[[nodiscard]] TitleMusic& titleMusic(const eng::World& world);

} // namespace seishun
