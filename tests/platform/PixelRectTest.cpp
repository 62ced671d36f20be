// Where an interface object lies on screen in pixels: the input method's candidate list is put
// next to the focused text field by it.
#include "platform/widgets/Canvas.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(PixelRect, IsTheObjectsRectangleInTheReferenceViewOnScreen) {
    testing_support::TestWorld t;
    auto& canvas = t.world->create("Canvas");
    canvas.add<eng::Canvas>();
    canvas.size = {800, 450};
    auto& field = t.world->create("NameField", &canvas);
    field.localPosition = {-300, 150, 0};
    field.size = {100, 50};
    struct Case {
        eng::ScreenSize screen;
        eng::Rect expected;
    };
    const Case cases[] = {
        // 1.6 pixels a point, the view filling the screen.
        {{1280, 720}, {80, 80, 160, 80}},
        // A phone held sideways: the 16:9 view stands in the middle (from x 210), 2.4 pixels a point.
        {{2340, 1080}, {330, 120, 240, 120}},
    };
    for (const Case& c : cases) {
        t.world->setScreenSize(c.screen);
        const eng::Rect r = t.world->pixelRectOf(field);
        EXPECT_NEAR(r.x, c.expected.x, 0.01f) << c.screen.width;
        EXPECT_NEAR(r.y, c.expected.y, 0.01f) << c.screen.width;
        EXPECT_NEAR(r.width, c.expected.width, 0.01f) << c.screen.width;
        EXPECT_NEAR(r.height, c.expected.height, 0.01f) << c.screen.width;
    }
}

} // namespace
