/*
 * Keeps three things in step: the settings in memory, the music and display outputs, and the
 * settings file. Waking fills the memory copy from the file and pushes it to the outputs, and a
 * change from outside goes the same way and on to the file. The update runs in the other
 * direction, taking mute and fullscreen from the outputs.
 */
#include "flow/SettingsStore.h"

#include "flow/SettingsFile.h"
#include "platform/JsonRecord.h"
#include "platform/World.h"

namespace seishun {

void SettingsStore::awake() {
    SettingsFileRead read = readSettingsFile(world().storage());
    if (!read.found) {
        world().log().info(std::string(kSettingsFile) + " not found; the default settings hold");
    } else if (read.fault) {
        world().log().error(std::string(kSettingsFile) + " ignored: " + *read.fault + "; the default settings hold");
    }
    settings_ = std::move(read.settings);
    apply();
}

void SettingsStore::update() {
    const bool mute = world().music().mute();
    const bool fullscreen = world().display().fullscreen();
    // The copy is brought up to date before saving, so one key press causes one write, and a write
    // that fails is not tried again on every later frame.
    if (mute == settings_.mute && fullscreen == settings_.fullscreen) return;
    settings_.mute = mute;
    settings_.fullscreen = fullscreen;
    save();
}

bool SettingsStore::change(const GameSettings& settings) {
    settings_ = settings;
    apply();
    return save();
}

void SettingsStore::apply() const {
    eng::MusicOutput& music = world().music();
    music.setVolume(settings_.musicVolume);
    if (music.mute() != settings_.mute) music.setMute(settings_.mute);
    eng::Display& display = world().display();
    if (display.fullscreen() != settings_.fullscreen) display.setFullscreen(settings_.fullscreen);
}

bool SettingsStore::save() {
    // A failed write is logged by the storage and leaves the old file whole.
    return world().storage().writeText(kSettingsFile, eng::writeRecord(settings_));
}

} // namespace seishun
