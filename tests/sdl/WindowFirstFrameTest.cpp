// The window's first frame shows the title, not the black of a scene still to be built.
#include "collection/SceneView.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/widgets/Label.h"
#include "state/SceneNames.h"
#include "support/GameWorld.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using testing_support::GameWorld;
using testing_support::TempDir;

// Gives the whole percentage of pixels that are not pure black, or -1 when the picture cannot be
// loaded, which also fails a check for a minimum. With 3 lit pixels of 4 it is 3 * 100 / 4 = 75.
long litPixels(const std::filesystem::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (loaded == nullptr) return -1;
    // A fixed 32-bit format lets the loop read one Uint32 a pixel, whatever the file holds.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    long lit = 0;
    for (int y = 0; y < pixels->h; ++y) {
        // The pitch counts bytes and may include padding, so the row is found on a byte pointer.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        // The mask drops alpha; otherwise opaque black would count as lit.
        for (int x = 0; x < pixels->w; ++x) lit += (row[x] & 0xFFFFFF) != 0 ? 1 : 0;
    }
    const long all = static_cast<long>(pixels->w) * pixels->h;
    SDL_FreeSurface(pixels);
    return all > 0 ? lit * 100 / all : 0;
}

TEST(WindowFirstFrame, ShowsTheTitleTheBootSceneHandsOverTo) {
    // SDL's dummy display: a window that draws into memory, asked for on purpose.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    GameWorld game{GameWorld::Start::Later};
    game.tw.log.setEcho(false);
    game.world().loadScene(seishun::kBootScene);  // as the program boots
    std::string error;
    auto window = eng::sdl::SdlWindow::open(
        game.world(), {.title = "first frame", .renderer = {eng::sdl::RendererWish::Software, "test", false}}, error);
    ASSERT_TRUE(window) << error;
    ASSERT_TRUE(window->runFrame());
    // A single frame has to be enough to get from the boot scene to the title and draw it.
    EXPECT_EQ(game.world().frame(), 1);
    EXPECT_EQ(game.scene(), seishun::kTitleScene);
    EXPECT_TRUE(game.tw.log.contains("first frame shown: scene 'TitleDummy'"));

    TempDir dir;
    const auto shot = dir.path() / "first.png";
    // A value returned here means the screenshot failed.
    ASSERT_FALSE(window->saveScreenshot(shot).has_value());
    EXPECT_GT(litPixels(shot), 50) << "percent of the screen the title lights";
}

// A frame that would look as the last one shown is neither drawn nor shown, until the window
// says its pixels are gone (uncovered, resized).
TEST(WindowFrames, AnUnchangedFrameIsNotShownAgainUntilTheWindowIsUncovered) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    GameWorld game{GameWorld::Start::Later};
    game.tw.log.setEcho(false);
    eng::World& world = game.world();
    seishun::makeSceneCamera(world);
    auto& still = world.create("Still", &seishun::makeCanvas(world, "Canvas"));
    still.size = {700, 200};
    still.add<eng::Label>("青春の日々", 80, eng::Color{255, 255, 255, 255});
    std::string error;
    auto window = eng::sdl::SdlWindow::open(world, {.title = "frames", .renderer = {eng::sdl::RendererWish::Software, "test", false}}, error);
    ASSERT_TRUE(window) << error;
    // These frames let the picture settle; how many of them are shown is left open, so the count
    // is read afterwards and later checks are relative to it.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(window->runFrame());
    const long long shown = window->framesShown();
    EXPECT_GE(shown, 1);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(window->runFrame());
    EXPECT_EQ(window->framesShown(), shown) << "a still screen is not drawn again";
    // Frames count as run even when nothing is shown: 5 + 10.
    EXPECT_EQ(window->framesRun(), 15);

    SDL_Event uncovered{};
    uncovered.type = SDL_WINDOWEVENT;
    uncovered.window.event = SDL_WINDOWEVENT_EXPOSED;
    uncovered.window.windowID = 1;
    SDL_PushEvent(&uncovered);
    // The exposure brings exactly one more showing; the frame after it is unchanged again and is
    // skipped.
    ASSERT_TRUE(window->runFrame());
    EXPECT_EQ(window->framesShown(), shown + 1);
    ASSERT_TRUE(window->runFrame());
    EXPECT_EQ(window->framesShown(), shown + 1);
}

} // namespace
