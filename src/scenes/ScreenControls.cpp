/*
 * Lays out the chips that open settings, status and help. Both public functions go through chip(),
 * which wraps an action on the world in a button. The menu's settings chip loads another scene,
 * whereas the week's status and settings chips build their panels in the running world, so the
 * current scene stays loaded.
 */
#include "scenes/ScreenControls.h"

#include "daily/StatusPage.h"
#include "flow/GameKeys.h"
#include "flow/SettingsPanel.h"
#include "platform/World.h"
#include "platform/widgets/Button.h"
#include "scenes/SettingsWidgets.h"
#include "scenes/StatusPageWidgets.h"
#include "scenes/SetupWidgets.h"
#include "state/SceneNames.h"

#include <functional>

namespace seishun {

namespace {

constexpr float kPoints = 15;
constexpr float kChipHeight = 32;
constexpr int kOverlayLayer = 5;  // above the week's screen and its menu

void chip(eng::World& world, eng::Object& parent, const char* name, const char* caption, float x, float y, float width,
          std::function<void(eng::World&)> action) {
    eng::Object& face = setup::makeButtonFace(world, parent, name, caption, {width, kChipHeight}, {x, y, 0}, kPoints, "UI/Chip");
    // The world is taken from the pressed object, so the actions need no captured world.
    face.add<eng::Button>([action = std::move(action)](eng::Object& pressed) { action(pressed.world()); });
}

} // namespace

void makeMenuControls(eng::World& world, eng::Object& canvas) {
    constexpr float kY = 204;
    chip(world, canvas, kSettingsButton, "設定", 316, kY, 76, [](eng::World& w) { w.loadScene(kSettingsScene); });
    chip(world, canvas, kHelpButton, "？", 374, kY, 36, &GameKeys::openHelp);
}

void makeWeekControls(eng::World& world, eng::Object& parent) {
    constexpr float kY = -200;
    chip(world, parent, kStatusButton, "ステータス", -332, kY, 100, [](eng::World& w) {
        // The page's root canvas bears this name, so a second press while it exists builds no
        // duplicate.
        if (w.find(kStatusPage) == nullptr) makeStatusPage(w, kOverlayLayer);
    });
    chip(world, parent, kSettingsButton, "設定", -244, kY, 64, [](eng::World& w) {
        if (w.find(kSettings) == nullptr) makeSettingsPanel(w, kOverlayLayer, &Overlay::destroy);
    });
    chip(world, parent, kHelpButton, "？", -192, kY, 36, &GameKeys::openHelp);
}

} // namespace seishun
