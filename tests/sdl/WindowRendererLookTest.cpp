// "auto" takes its renderer from the look at OpenGL made in a child process: a software
// rasteriser or no accelerated renderer means SDL's own renderer, and a look that failed means
// the same for this start only, never a wait or a crash of the game.
#include "platform/sdl/SdlWindow.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

TEST(WindowRendererLook, AutoTakesWhatTheChildFoundAndKnowsWhenTheLookFailed) {
    // SDL's dummy display, asked for on purpose: it has no accelerated renderer of its own.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    struct Case {
        const char* child;
        bool lookFailed;
        const char* why;
    };
    const Case cases[] = {
        {"echo 'renderer:llvmpipe (LLVM 15.0.6, 256 bits)'", false, "OpenGL on llvmpipe (LLVM 15.0.6, 256 bits) is a software rasteriser"},
        {"echo none", false, "no accelerated renderer"},
        // A graphics card: the window asks for the accelerated renderer itself (the dummy
        // display has none, so it falls back as it always has).
        {"echo 'renderer:Mesa Intel(R) UHD Graphics 620'", false, "no accelerated renderer"},
        {"kill -SEGV $$", true, "the look at OpenGL failed (it was ended by signal 11)"},
        {"echo garbage", true, "the look at OpenGL failed (it gave no answer)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        testing_support::TestWorld t;
        t.log.setEcho(false);
        std::string error;
        auto window = eng::sdl::SdlWindow::open(*t.world,
                                                {.title = "look", .glLookCommand = {"/bin/sh", "-c", c.child},
                                                 .renderer = {eng::sdl::RendererWish::Auto, "auto", true}},
                                                error);
        ASSERT_TRUE(window) << error;
        EXPECT_FALSE(window->accelerated());
        EXPECT_EQ(window->rendererLookFailed(), c.lookFailed);
        EXPECT_TRUE(t.log.contains(std::string("renderer: software (auto, ") + c.why + ")"));
    }
}

} // namespace
