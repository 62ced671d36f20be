#include "scenes/SceneRegistry.h"

#include "collection/SceneView.h"
#include "flow/StatusBox.h"
#include "scenes/SettingsWidgets.h"
#include "scenes/SetupWidgets.h"
#include "state/SceneNames.h"

namespace seishun {

namespace {
constexpr int kPanelLayer = 1;
}

// The settings on a screen of their own, over the menu's picture; closing goes back to the menu.
void buildSettings(eng::World& world) {
    ensureStatusBox(world);
    makeSceneCamera(world);
    eng::Object& canvas = makeCanvas(world, "Canvas");
    setup::makeBackground(world, canvas, "BackGround/Menu");
    makeSettingsPanel(world, kPanelLayer, [](eng::Object& panel) { panel.world().loadScene(kMenuScene); });
}

} // namespace seishun
