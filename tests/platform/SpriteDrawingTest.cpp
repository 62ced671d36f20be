// World sprites through the main camera: what reaches the renderer.
#include "platform/Renderer.h"
#include "platform/World.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/SpriteRenderer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PictureNotes final : public eng::Renderer {
public:
    [[nodiscard]] eng::ScreenSize screenSize() const override { return {800, 450}; }
    void clear(eng::Color) override {}
    void fillRect(const eng::PixelRect&, eng::Color) override {}
    void drawPicture(const std::string& picture, const eng::PixelRect&, bool, eng::Color) override { drawn.push_back(picture); }
    void drawText(std::string_view, const eng::PixelRect&, float, eng::Color, eng::TextAlign, bool, bool) override {}
    void drawFieldLine(const eng::FieldLine&, const eng::PixelRect&, float, float, eng::Color) override {}
    std::vector<std::string> drawn;
};

// A sprite wholly off the screen is left out; one that reaches into it is drawn.
TEST(SpriteDrawing, SpritesOffTheScreenAreNotDrawn) {
    testing_support::TestWorld t;
    eng::World& w = *t.world;
    w.create("Main Camera").add<eng::Camera>();  // 8 x 4.5 units in view, centred on the origin
    auto sprite = [&w](const char* name, float x, float y) {
        auto& o = w.create(name);
        o.add<eng::SpriteRenderer>(name);
        o.size = {1, 1};
        o.localPosition = {x, y, 0};
    };
    sprite("inside", 0, 0);
    sprite("edge", 4.4f, 0);      // half a unit wide beyond x = 4, its left edge still in view
    sprite("right", 4.6f, 0);     // wholly beyond the right edge
    sprite("below", 0, -2.8f);    // wholly below
    sprite("far", -40, 30);
    PictureNotes renderer;
    w.render(renderer);
    EXPECT_EQ(renderer.drawn, (std::vector<std::string>{"inside", "edge"}));
}

} // namespace
