/*
 * Checks how cameras and a canvas adapt to the screen size, by stepping a TestWorld and reading
 * back viewports, orthographic sizes, scales and canvas sizes. The parameterised tests put one
 * table of screens through three camera fitters and through the canvas scaler, which works from
 * the viewport a fitter left. The later tests cover single settings, frames without changes, and
 * missing or empty input. In each test the screen size is set before the first step, because
 * fitting happens during steps.
 */
#include "collection/CAMERA.h"
#include "collection/CameraStableAspect.h"
#include "collection/KKamera.h"
#include "collection/RectScalerWithViewport.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Canvas.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using seishun::CAMERA;
using seishun::CameraStableAspect;
using seishun::KKamera;
using seishun::RectScalerWithViewport;
using testing_support::TestWorld;

constexpr float kTolerance = 1e-4f;

// Compares with a tolerance because the fitted fractions come from float divisions; `what` names
// the rectangle in the failure message.
void expectRect(const eng::Rect& actual, const eng::Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.width, expected.width, kTolerance) << what;
    EXPECT_NEAR(actual.height, expected.height, kTolerance) << what;
}

// One screen and the results expected on it. The viewports are fractions of the screen: at 2400 x
// 1080 a 16:9 picture is 1920 pixels wide, so width is 1920 / 2400 = 0.8 and x is half the
// remainder, 0.1.
struct FitCase {
    eng::ScreenSize screen;
    eng::Rect camera16x9;   // CAMERA with its default 16 x 9
    eng::Rect kkamera;
    eng::Rect stable;       // CameraStableAspect viewport
    float stableSize;       // and orthographic size
    // Viewport width in pixels over the reference width of 800: 2400 * 0.8 / 800 = 2.4.
    float scalerScale;      // RectScalerWithViewport under that camera, match 0
    // Viewport pixels divided by the scale. Every row has a 16:9 viewport, so the result stays at
    // 800 x 450: for 1024 x 768 that is 1024 / 1.28 and 576 / 1.28.
    eng::Vec2 scalerSize;
};

// GoogleTest finds this operator through the type's namespace and prints a failing row as, say,
// 2400x1080 instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const FitCase& c) {
    return out << c.screen.width << "x" << c.screen.height;
}

class ScreenFitting : public testing::TestWithParam<FitCase> {
protected:
    // GoogleTest builds a new fixture for each test and row, so no object or fitted state carries
    // over.
    TestWorld t;
    void SetUp() override { t.world->setScreenSize(GetParam().screen); }
};

TEST_P(ScreenFitting, CAMERAFitsTheLargestCentredRectangleOfItsBase) {
    auto& holder = t.world->create("Holder");
    auto& cameraObject = t.world->create("Main Camera");
    auto& camera = cameraObject.add<eng::Camera>();
    // This fitter sits on another object and reaches the camera only through the reference.
    holder.add<CAMERA>().camera = eng::refTo(camera);
    t.step();
    expectRect(camera.viewport, GetParam().camera16x9, "viewport");
}

TEST_P(ScreenFitting, KKameraFitsSixteenByNineOnceAndRemovesItself) {
    auto& cameraObject = t.world->create("Main Camera");
    auto& camera = cameraObject.add<eng::Camera>();
    cameraObject.add<KKamera>();
    t.step();
    expectRect(camera.viewport, GetParam().kkamera, "viewport");
    // The component must already be gone after the single step that fitted the viewport.
    EXPECT_EQ(cameraObject.get<KKamera>(), nullptr);
}

TEST_P(ScreenFitting, CameraStableAspectFitsViewportAndSize) {
    auto& cameraObject = t.world->create("Main Camera");
    auto& camera = cameraObject.add<eng::Camera>();
    cameraObject.add<CameraStableAspect>();
    t.step();
    expectRect(camera.viewport, GetParam().stable, "viewport");
    EXPECT_NEAR(camera.orthographicSize, GetParam().stableSize, kTolerance);
}

TEST_P(ScreenFitting, RectScalerFollowsTheFittedViewport) {
    auto& cameraObject = t.world->create("Main Camera");
    cameraObject.add<eng::Camera>();
    cameraObject.add<CameraStableAspect>();
    auto& canvas = t.world->create("Canvas");
    canvas.add<eng::Canvas>();
    canvas.add<RectScalerWithViewport>();
    // The camera may be fitted after the canvas was first scaled; the next frame catches up.
    t.step(2);
    const float scale = GetParam().scalerScale;
    // The tolerance is scaled too: for the one-pixel screen the scale is 0.00125, and a fixed 1e-4
    // would let an error of 8 percent pass.
    EXPECT_NEAR(canvas.localScale.x, scale, kTolerance * scale);
    EXPECT_NEAR(canvas.localScale.y, scale, kTolerance * scale);
    EXPECT_NEAR(canvas.size.x, GetParam().scalerSize.x, 0.01f);
    EXPECT_NEAR(canvas.size.y, GetParam().scalerSize.y, 0.01f);
}

// Each row runs through all four tests above. For the very tall screen, 450 / 1600 = 0.28125, and
// divided by 16 / 9 this gives the height 0.1582; half of the rest, 0.4209, is y.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitting,
    testing::Values(
        // 16:9: everything leaves the full screen.
        FitCase{{1920, 1080}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, 2.25f, 2.4f, {800, 450}},
        // Wider: bars left and right, and the stable camera zooms out by 2.2222 / 1.7778.
        FitCase{{2400, 1080}, {0.1f, 0, 0.8f, 1}, {0.1f, 0, 0.8f, 1}, {0.1f, 0, 0.8f, 1}, 2.8125f, 2.4f, {800, 450}},
        // 4:3: bars above and below.
        FitCase{{1024, 768}, {0, 0.125f, 1, 0.75f}, {0, 0.125f, 1, 0.75f}, {0, 0.125f, 1, 0.75f}, 2.25f, 1.28f, {800, 450}},
        // A window shrunk to one pixel still gets a fitted view.
        FitCase{{1, 1}, {0, 0.21875f, 1, 0.5625f}, {0, 0.21875f, 1, 0.5625f}, {0, 0.21875f, 1, 0.5625f}, 2.25f, 0.00125f,
                {800, 450}},
        // Very tall.
        FitCase{{450, 1600}, {0, 0.4208984f, 1, 0.1582031f}, {0, 0.4208984f, 1, 0.1582031f},
                {0, 0.4208984f, 1, 0.1582031f}, 2.25f, 0.5625f, {800, 450}}));

// ---- Changes and unchanged frames --------------------------------------------------------------

TEST(CameraStableAspect, DoesNoWorkWhileTheScreenSizeStaysAndRefitsWhenItChanges) {
    TestWorld t;
    t.world->setScreenSize({1920, 1080});
    auto& cameraObject = t.world->create("Main Camera");
    auto& camera = cameraObject.add<eng::Camera>();
    auto& stable = cameraObject.add<CameraStableAspect>();
    t.step();
    // These members hold the screen size of the last fitting, as the check after the resize shows
    // again.
    EXPECT_EQ(stable.m_width, 1920);
    EXPECT_EQ(stable.m_height, 1080);

    // A fitting would overwrite these; unchanged frames must leave them.
    const eng::Rect marker{0.3f, 0.3f, 0.3f, 0.3f};
    camera.viewport = marker;
    camera.orthographicSize = 7;
    t.step(3);
    EXPECT_EQ(camera.viewport, marker);
    EXPECT_EQ(camera.orthographicSize, 7);

    t.world->setScreenSize({2400, 1080});
    t.step();
    expectRect(camera.viewport, {0.1f, 0, 0.8f, 1}, "after the resize");
    EXPECT_NEAR(camera.orthographicSize, 2.8125f, kTolerance);
    EXPECT_EQ(stable.m_width, 2400);
}

TEST(CameraStableAspect, FitsTheCameraItIsGivenAndHonoursItsSettings) {
    TestWorld t;
    t.world->setScreenSize({1920, 1080});
    auto& cameraObject = t.world->create("Main Camera");
    auto& camera = cameraObject.add<eng::Camera>();
    auto& stable = t.world->create("Fitter").add<CameraStableAspect>();
    stable.refCamera = eng::refTo(camera);
    // Set before the first step so that the first fitting uses them. 1600 x 900 has the screen's
    // shape, hence the full viewport, and the size is 900 / 2 / 50 = 9.
    stable.height = 900;
    stable.width = 1600;
    stable.pixelPerUnit = 50;
    t.step();
    expectRect(camera.viewport, {0, 0, 1, 1}, "viewport");
    EXPECT_NEAR(camera.orthographicSize, 9.0f, kTolerance);
}

TEST(CameraStableAspect, AnEmptyScreenLeavesTheCameraAlone) {
    TestWorld t;
    t.world->setScreenSize({0, 0});
    auto& cameraObject = t.world->create("Main Camera");
    auto& camera = cameraObject.add<eng::Camera>();
    // Differs from a full or centred fit, so any write to the viewport would show.
    camera.viewport = {0.2f, 0.2f, 0.5f, 0.5f};
    cameraObject.add<CameraStableAspect>();
    t.step(2);
    EXPECT_EQ(camera.viewport, (eng::Rect{0.2f, 0.2f, 0.5f, 0.5f}));
}

// A match of 0.5 gives the geometric mean of both scales: sqrt(3 * 2.4) = 2.6833, not the
// arithmetic 2.7. The canvas size is then 2400 / 2.6833 = 894.43 by 1080 / 2.6833 = 402.49.
TEST(RectScalerWithViewport, MixesWidthAndHeightInLogSpace) {
    struct Row {
        float match;
        float scale;
        eng::Vec2 size;
    };
    // A full-screen viewport of 2400 x 1080: the width asks for 3, the height for 2.4.
    const Row rows[] = {{0, 3.0f, {800, 360}}, {1, 2.4f, {1000, 450}}, {0.5f, 2.6832816f, {894.4272f, 402.4922f}}};
    for (const Row& row : rows) {
        TestWorld t;
        t.world->setScreenSize({2400, 1080});
        t.world->create("Main Camera").add<eng::Camera>();
        auto& canvas = t.world->create("Canvas");
        canvas.add<eng::Canvas>();
        canvas.add<RectScalerWithViewport>().matchWidthOrHeight = row.match;
        t.step();
        EXPECT_NEAR(canvas.localScale.x, row.scale, 1e-4f) << "match " << row.match;
        EXPECT_NEAR(canvas.size.x, row.size.x, 0.01f) << "match " << row.match;
        EXPECT_NEAR(canvas.size.y, row.size.y, 0.01f) << "match " << row.match;
    }
}

TEST(RectScalerWithViewport, ScalesAgainOnlyWhenViewportOrMatchChange) {
    TestWorld t;
    t.world->setScreenSize({2400, 1080});
    auto& camera = t.world->create("Main Camera").add<eng::Camera>();
    auto& canvas = t.world->create("Canvas");
    canvas.add<eng::Canvas>();
    auto& scaler = canvas.add<RectScalerWithViewport>();
    t.step();

    // No scaling would produce 5, so the value survives only if the scaler leaves the canvas
    // alone.
    canvas.localScale = {5, 5, 5};
    t.step(2);
    EXPECT_EQ(canvas.localScale.x, 5) << "unchanged frames do nothing";

    scaler.matchWidthOrHeight = 1;
    t.step();
    EXPECT_NEAR(canvas.localScale.x, 2.4f, 1e-4f) << "a new match is noticed";

    camera.viewport = {0.1f, 0, 0.8f, 1};
    t.step();
    // The size is checked because the scale cannot show the change: with match 1 it stays 1080 /
    // 450 = 2.4, while the width drops from 1000 to 1920 / 2.4 = 800.
    EXPECT_NEAR(canvas.size.x, 800, 0.01f) << "a new viewport is noticed";

    // No step follows the setters, so they must scale by themselves. Width now gives 1920 / 800 =
    // 2.4, the same as height did; the new reference gives 1920 / 1600 = 1.2.
    scaler.setMatchWidthOrHeight(0);
    EXPECT_NEAR(canvas.localScale.x, 2.4f, 1e-4f);
    scaler.setReferenceResolution({1600, 900});
    EXPECT_NEAR(canvas.localScale.x, 1.2f, 1e-4f) << "a setting change scales at once";
}

TEST(RectScalerWithViewport, DoesNothingWithoutMainCameraOrReference) {
    TestWorld t;
    t.world->setScreenSize({1920, 1080});
    auto& canvas = t.world->create("Canvas");
    canvas.add<eng::Canvas>();
    auto& scaler = canvas.add<RectScalerWithViewport>();
    t.step(2);
    EXPECT_EQ(canvas.localScale.x, 1) << "no main camera";
    EXPECT_EQ(scaler.m_width, -1);

    auto& camera = t.world->create("Main Camera").add<eng::Camera>();
    // Changed before the step, since with a camera present the usual reference would scale the
    // canvas to 2.4.
    scaler.referenceResolution = {0, 450};
    t.step();
    EXPECT_EQ(canvas.localScale.x, 1) << "no reference width";

    scaler.referenceResolution = {800, 450};
    camera.viewport = {0, 0, 0, 1};
    t.step();
    EXPECT_EQ(canvas.localScale.x, 1) << "an empty viewport";
}

TEST(CAMERA, HonoursItsBaseAndLogsAMissingCamera) {
    TestWorld t;
    t.world->setScreenSize({1920, 1080});
    auto& camera = t.world->create("Main Camera").add<eng::Camera>();
    auto& fitter = t.world->create("Square").add<CAMERA>();
    fitter.camera = eng::refTo(camera);
    // A square on 1920 x 1080 is 1080 pixels wide: 1080 / 1920 = 0.5625, with 0.21875 left on
    // either side.
    fitter.baseWidth = 1;
    fitter.baseHeight = 1;
    // Has no camera set. It shares the step with the working fitter, which must still do its job.
    t.world->create("Broken").add<CAMERA>();
    t.step();
    expectRect(camera.viewport, {0.21875f, 0, 0.5625f, 1}, "square base");
    EXPECT_TRUE(t.log.contains("CAMERA has no camera to fit"));
}

} // namespace
