// The world camera of the maze: the whole screen, the world at the interface's scale.
#include "collection/CameraFillScreen.h"
#include "platform/widgets/Camera.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using seishun::CameraFillScreen;
using testing_support::TestWorld;

// One screen shape and the orthographicSize the camera must settle on for it.
struct FillCase {
    eng::ScreenSize screen;
    float orthographicSize;
};

class CameraFill : public testing::TestWithParam<FillCase> {};

TEST_P(CameraFill, OneWorldUnitStaysAHundredReferencePointsAtEveryShape) {
    TestWorld t;
    t.world->setScreenSize(GetParam().screen);
    auto& object = t.world->create("Main Camera");
    auto& camera = object.add<eng::Camera>();
    object.add<CameraFillScreen>();
    t.step();
    EXPECT_FLOAT_EQ(camera.viewport.x, 0);
    EXPECT_FLOAT_EQ(camera.viewport.y, 0);
    EXPECT_FLOAT_EQ(camera.viewport.width, 1);
    EXPECT_FLOAT_EQ(camera.viewport.height, 1);
    EXPECT_NEAR(camera.orthographicSize, GetParam().orthographicSize, 1e-4f);

    // World pixels per unit against interface pixels per reference point: 100 to 1.
    const eng::Rect canvas = t.world->canvasPixelRect();
    // orthographicSize is half the visible height in world units, hence the doubling. On 1920 x
    // 1080 the height is 4.5 units, so 1080 / 4.5 = 240 pixels a unit, and the canvas gives 1920 /
    // 800 * 100 = 240 as well.
    const float worldPixelsPerUnit = static_cast<float>(GetParam().screen.height) / (2 * camera.orthographicSize);
    EXPECT_NEAR(worldPixelsPerUnit, canvas.width / 800.0f * 100, 1e-2f);
}

// Shapes of 16:9 or wider show the full 450 reference points of height, 4.5 units, half of which
// is 2.25. On 1024 x 768 the width decides: 1.28 pixels a point, 128 a unit, so 768 pixels are 6
// units and half is 3.
INSTANTIATE_TEST_SUITE_P(Shapes, CameraFill,
                         testing::Values(FillCase{{1920, 1080}, 2.25f}, FillCase{{1280, 720}, 2.25f},
                                         FillCase{{2340, 1080}, 2.25f}, FillCase{{2560, 1080}, 2.25f},
                                         FillCase{{1024, 768}, 3.0f}));

TEST(CameraFill, FitsAgainWhenTheScreenChanges) {
    TestWorld t;
    t.world->setScreenSize({1920, 1080});
    auto& object = t.world->create("Main Camera");
    auto& camera = object.add<eng::Camera>();
    object.add<CameraFillScreen>();
    t.step();
    // A square screen gives 1080 / 800 * 100 = 135 pixels a unit, so 8 units of height and a size
    // of 4, which is 2.25 * 16 / 9.
    t.world->setScreenSize({1080, 1080});
    t.step();
    EXPECT_NEAR(camera.orthographicSize, 2.25f * 16 / 9, 1e-4f);
}

} // namespace
