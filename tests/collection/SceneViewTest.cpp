/*
 * Checks the camera and canvas that the scenes are built on, first their names, components and
 * size, then their geometry on real screen shapes. For a given screen the view of 800 x 450
 * reference points must land centred, with bars on the sides or above and below. A window pixel is
 * then converted back to reference points and fed to the backend as a tap, which must press the
 * button drawn there once.
 */
#include "collection/CameraStableAspect.h"
#include "collection/RectScalerWithViewport.h"
#include "collection/SceneView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Canvas.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestWorld;

TEST(SceneView, CameraAndCanvasAreSetUpTheStandardWay) {
    TestWorld t;
    auto& camera = seishun::makeSceneCamera(*t.world);
    auto& canvas = seishun::makeCanvas(*t.world, "MessageCanvas", 3);
    EXPECT_EQ(camera.name(), "Main Camera");
    EXPECT_NE(camera.get<seishun::CameraStableAspect>(), nullptr);
    EXPECT_EQ(t.world->mainCamera(), camera.get<eng::Camera>());
    EXPECT_EQ(canvas.name(), "MessageCanvas");
    ASSERT_NE(canvas.get<eng::Canvas>(), nullptr);
    EXPECT_EQ(canvas.get<eng::Canvas>()->sortOrder, 3);
    EXPECT_NE(canvas.get<seishun::RectScalerWithViewport>(), nullptr);
    EXPECT_EQ(canvas.size, (eng::Vec2{800, 450}));
}

// Where the reference view lands on screens of every shape, and that a tap converted from a
// window pixel reaches the button drawn there.
TEST(SceneView, TheReferenceViewIsLetterboxedAndTapsLandOnIt) {
    struct Row {
        eng::ScreenSize screen;
        eng::Rect pixels;
    };
    // The view keeps 16:9. At 2520 x 1080 it is 1080 * 16 / 9 = 1920 wide, leaving (2520 - 1920) /
    // 2 = 300 on either side; at 1024 x 768 it is 576 high, leaving 96 above and below. The single
    // pixel checks that fractions survive.
    const Row rows[] = {
        {{1920, 1080}, {0, 0, 1920, 1080}},
        {{2520, 1080}, {300, 0, 1920, 1080}},
        {{1024, 768}, {0, 96, 1024, 576}},
        {{1, 1}, {0, 0.21875f, 1, 0.5625f}},
    };
    for (const Row& row : rows) {
        TestWorld t;
        t.world->setScreenSize(row.screen);
        seishun::makeSceneCamera(*t.world);
        auto& canvas = seishun::makeCanvas(*t.world, "Canvas");
        auto& button = t.world->create("Corner", &canvas);
        // The button spans 300 to 400 across and 175 to 225 up, the top right corner of the view,
        // where an error in scale or offset shows most.
        button.localPosition = {350, 200, 0};
        button.size = {100, 50};
        int presses = 0;
        button.add<eng::Button>([&presses](eng::Object&) { ++presses; });
        t.step(2);
        const eng::Rect r = t.world->canvasPixelRect();
        // The tolerance follows the screen width, about 2 pixels at 1920 and a thousandth of a
        // pixel on the smallest screen.
        const float tol = 1e-3f * static_cast<float>(row.screen.width);
        EXPECT_NEAR(r.x, row.pixels.x, tol) << row.screen.width << "x" << row.screen.height;
        EXPECT_NEAR(r.y, row.pixels.y, tol) << row.screen.width << "x" << row.screen.height;
        EXPECT_NEAR(r.width, row.pixels.width, tol) << row.screen.width << "x" << row.screen.height;
        EXPECT_NEAR(r.height, row.pixels.height, tol) << row.screen.width << "x" << row.screen.height;

        // The button's centre, 350 right and 200 up of the view's centre, as a window pixel.
        const float scale = r.width / 800;
        // Window pixels count downwards and reference points upwards, hence the minus. On 1920 x
        // 1080 the scale is 2.4, so the centre is pixel (960 + 840, 540 - 480) = (1800, 60) and
        // must come back as (350, 200).
        const eng::Vec2 reference = t.world->screenToReference(r.x + r.width / 2 + 350 * scale, r.y + r.height / 2 - 200 * scale);
        EXPECT_NEAR(reference.x, 350, 0.5f);
        EXPECT_NEAR(reference.y, 200, 0.5f);
        t.backend->setPointer(reference);
        t.tap();
        EXPECT_EQ(presses, 1) << row.screen.width << "x" << row.screen.height;
    }
}

} // namespace
