// The player's settings in "/settings.json": the defaults when the file is missing or broken
// (with a log line), put into effect when the game starts, kept when changed on the settings
// screen or by the mute and fullscreen keys; the typing follows the text speed.
#include "flow/SettingsFile.h"
#include "flow/SettingsPanel.h"
#include "flow/SettingsStore.h"
#include "flow/StatusBox.h"
#include "platform/JsonRecord.h"
#include "platform/widgets/Slider.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameWorld;
using seishun::GameSettings;

// Makes the status box and runs one frame, after which the settings file has been read and put
// into effect. A test that needs a certain file must therefore write it before calling this. The
// reference belongs to the game's world and must not outlive it.
seishun::SettingsStore& storeOf(GameWorld& game) {
    seishun::ensureStatusBox(game.world());
    game.tw.step();
    return seishun::settingsStore(game.world());
}

TEST(Settings, AMissingFileGivesTheDefaultsWithALogLine) {
    GameWorld game{GameWorld::Start::Later};
    game.tw.log.setEcho(false);
    const GameSettings& s = storeOf(game).settings();
    EXPECT_EQ(s, GameSettings{});
    EXPECT_FLOAT_EQ(s.textSpeed, 0.05f) << "the game's own typing interval";
    EXPECT_TRUE(game.tw.log.contains("/settings.json not found"));
    EXPECT_FALSE(game.tw.storage->exists(seishun::kSettingsFile)) << "nothing is written before a change";
}

TEST(Settings, ABrokenFileGivesTheDefaultsWithALogLine) {
    const char* broken[] = {
        "{\"textSpeed\": 0.02,",                       // not JSON
        "[0.02]",                                      // not an object
        R"({"textSpeed": "fast"})",                    // a wrong type
        R"({"musicVolume": 1.5})",                     // out of bounds
        R"({"textSpeed": 0})",                         // no typing at all
        R"({"autoPause": -1})",
        R"({"renderer": "vulkan"})",
        R"({"mute": 1})",
    };
    // Each text gets a world of its own, so that a log line or a muted output left by one case
    // cannot make the next one pass.
    for (const char* text : broken) {
        GameWorld game{GameWorld::Start::Later};
        game.tw.log.setEcho(false);
        ASSERT_TRUE(game.tw.storage->writeText(seishun::kSettingsFile, text));
        // One bad field discards the whole file: the result equals the defaults in every field,
        // not a mix of defaults and the values that could be read.
        EXPECT_EQ(storeOf(game).settings(), GameSettings{}) << text;
        EXPECT_TRUE(game.tw.log.contains("/settings.json ignored")) << text;
        // Matters most for the last text, where the number 1 must not be taken as true and mute
        // the music.
        EXPECT_FALSE(game.tw.music.mute()) << text;
    }
}

TEST(Settings, AreReadAndPutIntoEffectWhenTheGameStarts) {
    GameWorld game{GameWorld::Start::Later};
    game.tw.log.setEcho(false);
    // The file leaves out detectedRenderer, so this also shows that a missing field is no fault,
    // unlike a field of the wrong type.
    ASSERT_TRUE(game.tw.storage->writeText(
        seishun::kSettingsFile,
        R"({"textSpeed":0.02,"autoPause":2,"musicVolume":0.4,"mute":true,"fullscreen":true,"renderer":"software"})"));
    const GameSettings& s = storeOf(game).settings();
    EXPECT_FLOAT_EQ(s.textSpeed, 0.02f);
    EXPECT_EQ(s.renderer, "software");
    // From here on the checks look at the music output and the display themselves, because a store
    // that only remembered the values would leave the game unchanged.
    EXPECT_FLOAT_EQ(game.tw.music.volume(), 0.4f);
    EXPECT_TRUE(game.tw.music.mute());
    EXPECT_TRUE(game.world().display().fullscreen());
}

TEST(Settings, TheMuteKeyIsKeptToo) {
    GameWorld game{GameWorld::Start::Later};
    game.tw.log.setEcho(false);
    storeOf(game);
    // The change goes straight to the music output and past the settings store, so the store has
    // to notice the difference during the next frame and write it down. Without the step the file
    // would not be there yet.
    game.tw.music.setMute(true);  // as M does in the window
    game.tw.step();
    const auto text = game.tw.storage->readText(seishun::kSettingsFile);
    ASSERT_TRUE(text);
    GameSettings kept;
    // readRecord returns a fault when it refuses the text, so false here means that the record was
    // read.
    ASSERT_FALSE(eng::readRecord(*text, kept));
    EXPECT_TRUE(kept.mute);
}

TEST(SettingsScreen, ChangesAreKeptAtOnceAndShown) {
    GameWorld game{GameWorld::Start::Later};
    game.tw.log.setEcho(false);
    game.bootInto("Settings");
    // The small buttons beside a slider are named after it plus a suffix. Up moves towards faster
    // typing, which means a shorter interval: one press takes textSpeed from 0.05 to 0.04.
    game.click(std::string(seishun::kVolumeSlider) + seishun::kDownSuffix);
    game.click(std::string(seishun::kTextSpeedSlider) + seishun::kUpSuffix);  // faster
    game.click(seishun::kSettingsMute);
    game.click(seishun::kRendererSoftwareButton);
    const auto text = game.tw.storage->readText(seishun::kSettingsFile);
    ASSERT_TRUE(text);
    // The whole text is compared, which fixes the order of the fields and shows that untouched
    // ones, such as autoPause and the empty detectedRenderer, are written along with the changed
    // ones.
    EXPECT_EQ(*text, R"({"textSpeed":0.04,"autoPause":1,"musicVolume":0.9,"mute":true,"fullscreen":false,"renderer":"software","detectedRenderer":""})");
    EXPECT_FLOAT_EQ(game.tw.music.volume(), 0.9f);
    EXPECT_TRUE(game.tw.music.mute());
    EXPECT_EQ(game.world().require(std::string(seishun::kVolumeSlider) + seishun::kValueSuffix).require<eng::Label>().text, "90%");
    EXPECT_EQ(game.world().require(std::string(seishun::kTextSpeedSlider) + seishun::kValueSuffix).require<eng::Label>().text,
              "はやい");

    game.click(seishun::kSettingsDefaults);
    EXPECT_EQ(seishun::settingsStore(game.world()).settings(), GameSettings{});
    game.click("SettingsClose");
    game.tw.step();
    EXPECT_EQ(game.scene(), "GameOrDic");
}

TEST(Settings, WhatTheWindowFoundIsKeptWithEverySettingAsItStands) {
    GameWorld game{GameWorld::Start::Later};
    game.tw.log.setEcho(false);
    eng::Storage& storage = *game.tw.storage;
    // Works on the storage alone, before any settings store exists. A missing file is not a fault
    // here: the finding is written together with the defaults, and true means that something was
    // written.
    ASSERT_TRUE(seishun::rememberDetectedRenderer(storage, seishun::kRendererSoftware)) << "no file yet: the defaults and the finding";
    EXPECT_EQ(seishun::readSettingsFile(storage).settings.detectedRenderer, "software");

    // Replaces the file just written, so detectedRenderer is empty again and the next finding
    // counts as new.
    ASSERT_TRUE(storage.writeText(seishun::kSettingsFile, R"({"textSpeed":0.02,"mute":true,"renderer":"accelerated"})"));
    ASSERT_TRUE(seishun::rememberDetectedRenderer(storage, seishun::kRendererAccelerated));
    const GameSettings kept = seishun::readSettingsFile(storage).settings;
    EXPECT_FLOAT_EQ(kept.textSpeed, 0.02f);
    EXPECT_TRUE(kept.mute);
    EXPECT_EQ(kept.renderer, "accelerated") << "a finding never replaces the player's choice";
    EXPECT_EQ(kept.detectedRenderer, "accelerated");
    EXPECT_FALSE(seishun::rememberDetectedRenderer(storage, seishun::kRendererAccelerated)) << "nothing new, nothing written";
    EXPECT_FALSE(seishun::rememberDetectedRenderer(storage, "auto")) << "no finding";

    // The store is first made here, so it reads the file that rememberDetectedRenderer left
    // behind, and must come to the same settings.
    EXPECT_EQ(storeOf(game).settings(), kept) << "the settings store keeps the finding too";
}

TEST(Settings, ABrokenFileIsLeftForTheStoreToReport) {
    // In turn: JSON that is cut off, a renderer name that is not known, a field of the wrong type,
    // and bytes that are not valid UTF-8.
    for (const char* text : {"{\"textSpeed\": 0.02,", R"({"detectedRenderer": "vulkan"})", R"({"detectedRenderer": 1})", "\xff\xfe"}) {
        GameWorld game{GameWorld::Start::Later};
        game.tw.log.setEcho(false);
        ASSERT_TRUE(game.tw.storage->writeText(seishun::kSettingsFile, text));
        EXPECT_TRUE(seishun::readSettingsFile(*game.tw.storage).fault) << text;
        EXPECT_FALSE(seishun::rememberDetectedRenderer(*game.tw.storage, seishun::kRendererSoftware)) << text;
        // The text must stay exactly as it was. Had the finding been written over it with
        // defaults, the store would read a sound file below and log nothing.
        EXPECT_EQ(game.tw.storage->readText(seishun::kSettingsFile), text);
        EXPECT_EQ(storeOf(game).settings(), GameSettings{}) << text;
        EXPECT_TRUE(game.tw.log.contains("/settings.json ignored")) << text;
    }
}

TEST(SettingsScreen, ChoosingAutoLooksAgainOnTheNextStart) {
    GameWorld game{GameWorld::Start::Later};
    game.tw.log.setEcho(false);
    ASSERT_TRUE(seishun::rememberDetectedRenderer(*game.tw.storage, seishun::kRendererSoftware));
    game.bootInto("Settings");
    // Choosing a renderer by name leaves the finding in place; only the change to auto further
    // down empties it. With an empty finding there is nothing to rely on, so the next start has to
    // look again.
    game.click(seishun::kRendererSoftwareButton);
    EXPECT_EQ(seishun::readSettingsFile(*game.tw.storage).settings.detectedRenderer, "software");
    game.click(seishun::kRendererAutoButton);
    const GameSettings kept = seishun::readSettingsFile(*game.tw.storage).settings;
    EXPECT_EQ(kept.renderer, "auto");
    EXPECT_EQ(kept.detectedRenderer, "");
}

TEST(SettingsScreen, ASliderFollowsADrag) {
    GameWorld game{GameWorld::Start::Later};
    game.tw.log.setEcho(false);
    game.bootInto("Settings");
    const eng::Object& bar = game.world().require(seishun::kVolumeSlider);
    // An object's position is its centre, so half the width is taken off to get the left edge. For
    // a bar 200 wide centred at 300, left is 200 and a value of 0.3 lies at 260.
    const float left = bar.position().x - bar.size.x / 2;
    // The press lands at 0.9, away from the 0.3 expected later, so that only following the drag
    // can give the right value.
    game.tw.backend->setPointer({left + bar.size.x * 0.9f, bar.position().y});
    game.tw.backend->pointerDown();
    // The press needs a frame of its own while the pointer is on the bar; otherwise the slider
    // would first see it pressed at the place off the bar.
    game.tw.step();
    game.tw.backend->setPointer({left + bar.size.x * 0.3f, bar.position().y + 40});  // the drag may stray off the bar
    game.tw.step();
    // Checked before the pointer is released: the setting follows during the drag and does not
    // wait for its end.
    EXPECT_FLOAT_EQ(seishun::settingsStore(game.world()).settings().musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(bar.require<eng::Slider>().value(), 0.3f);
    game.tw.backend->pointerUp();
    game.tw.step();
}

TEST(SettingsScreen, SliderPositionsRunFromSlowToFast) {
    GameSettings s;
    struct Case {
        float position;
        float textSpeed;
    };
    // The scale runs backwards, from an interval of 0.1 at position 0 to 0.01 at position 1.
    // Halfway between them is 0.055, yet 0.06 is expected, which fits a value settled on whole
    // hundredths.
    for (const Case c : {Case{0, 0.1f}, Case{1, 0.01f}, Case{0.5f, 0.06f}}) {
        seishun::SettingsPanel::setPosition(s, seishun::kTextSpeedSlider, c.position);
        EXPECT_FLOAT_EQ(s.textSpeed, c.textSpeed) << c.position;
    }
    // Position 2 counts as 1, so no caller can push the pause beyond kLongestAutoPause.
    seishun::SettingsPanel::setPosition(s, seishun::kAutoPauseSlider, 2);
    EXPECT_FLOAT_EQ(s.autoPause, GameSettings::kLongestAutoPause) << "a position past the end is the end";
}

} // namespace
