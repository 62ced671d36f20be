/*
 * Builds the persistent object that carries the run-long services and gives typed access to them.
 * Asking for the box again returns the existing one, so its nine components are added once and
 * their state outlives scene changes. The lookups below keep no pointer of their own and search at
 * each call, so the box must have been made before they are used.
 */
#include "flow/StatusBox.h"

#include "flow/AudioTry.h"
#include "flow/Backlog.h"
#include "flow/ReadLines.h"
#include "flow/GameKeys.h"
#include "flow/ReadingModes.h"
#include "flow/SettingsStore.h"
#include "flow/WaitFlasher.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"

namespace seishun {

eng::Object& ensureStatusBox(eng::World& world) {
    for (eng::Object* root : world.roots()) {
        // Both tests matter: a root that has the name but is not persistent would go with its
        // scene, so it is not accepted as the box.
        if (root->name() == kStatusBoxName && root->persistent()) return *root;
    }
    eng::Object& box = world.create(kStatusBoxName);
    // The stores mark the box persistent when they wake; mark it now too, so that a scene load
    // in the same frame cannot take it.
    box.markPersistent();
    box.add<DataSaver_Loader>();
    box.add<BiggestSave>();
    box.add<AudioTry>();
    box.add<WaitFlasher>();
    box.add<Backlog>();
    box.add<ReadLines>();
    box.add<ReadingModes>();
    box.add<SettingsStore>();
    box.add<GameKeys>();
    return box;
}

AudioTry& musicPlayer(const eng::World& world) { return statusBoxService<AudioTry>(world); }
WaitFlasher& flasher(const eng::World& world) { return statusBoxService<WaitFlasher>(world); }
Backlog& backlog(const eng::World& world) { return statusBoxService<Backlog>(world); }
ReadLines& readLines(const eng::World& world) { return statusBoxService<ReadLines>(world); }
ReadingModes& readingModes(const eng::World& world) { return statusBoxService<ReadingModes>(world); }
SettingsStore& settingsStore(const eng::World& world) { return statusBoxService<SettingsStore>(world); }

} // namespace seishun
