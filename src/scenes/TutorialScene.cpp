#include "scenes/SceneRegistry.h"

#include "collection/SceneView.h"
#include "flow/StatusBox.h"
#include "flow/Tutorial.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scenes/SetupWidgets.h"

#include <vector>

namespace seishun {

namespace {
constexpr eng::Vec2 kScreen{800, 450};
// In the bottom corners, below the page's own panels.
constexpr eng::Vec2 kPageButtonSize{124, 40};
constexpr float kPageButtonPoints = 21;
constexpr eng::Vec3 kBeforePosition{-322, -202, 0};
constexpr eng::Vec3 kNextPosition{322, -202, 0};
constexpr const char* kBeforeCaption = "もどる";
constexpr const char* kNextCaption = "つぎへ";

void makePageButton(eng::World& world, eng::Object& canvas, const char* name, const char* caption, eng::Vec3 position,
                    std::vector<eng::Key> keys, eng::Image& page) {
    eng::Object& button = setup::makeButtonFace(world, canvas, name, caption, kPageButtonSize, position, kPageButtonPoints,
                                                "UI/ButtonSmall");
    auto& pages = button.add<Tutorial>();
    pages.image = eng::refTo(page);
    auto& widget = button.add<eng::Button>([target = eng::refTo(pages)](eng::Object&) {
        if (Tutorial* t = target.get()) t->OnClick();
    });
    widget.keys = std::move(keys);
}
} // namespace

void buildTutorial(eng::World& world) {
    ensureStatusBox(world);
    makeSceneCamera(world);
    eng::Object& canvas = makeCanvas(world, "Canvas");
    // The page picture is set by the controllers when they wake.
    auto& page = setup::makePicture(world, canvas, "Page", "", kScreen, {}).require<eng::Image>();
    // The page counter of the scene lives on "Canvas"; the buttons' own copies show the pages.
    canvas.add<Tutorial>().image = eng::refTo(page);
    // Escape presses もどる, as on every screen with a way back.
    makePageButton(world, canvas, "Before", kBeforeCaption, kBeforePosition, {eng::Key::Left, eng::Key::Escape}, page);
    makePageButton(world, canvas, "Next", kNextCaption, kNextPosition, {eng::Key::Right}, page);
}

} // namespace seishun
