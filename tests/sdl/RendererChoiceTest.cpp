/*
 * Checks how the wish for a renderer is settled from three names: the environment's, the setting's
 * and what an earlier start found. Each row gives the three with the expected wish and whether a
 * look at the hardware is still needed. A second test checks that OpenGL renderer names are sorted
 * into software rasterisers and graphics cards.
 */
#include "platform/sdl/RendererChoice.h"

#include <gtest/gtest.h>

namespace eng::sdl {
namespace {

TEST(RendererChoice, TheEnvironmentOverTheSettingOverWhatAnEarlierStartFoundOverALook) {
    struct Case {
        const char* environment;
        const char* setting;
        const char* detected;
        RendererWish wish;
        bool detect;
    };
    // An empty or unknown environment name falls through to the setting, and an unknown setting
    // counts as auto. Names are matched by case: "Software" is not taken as "software", so that
    // row ends in Auto. An earlier finding counts only when the setting comes out as auto and the
    // environment did not itself say auto: {"fast", "auto", "software"} gives Software without a
    // look, {"auto", "auto", "software"} gives Auto with one.
    const Case cases[] = {
        {nullptr, "auto", "", RendererWish::Auto, true},
        {nullptr, "software", "", RendererWish::Software, false},
        {nullptr, "accelerated", "", RendererWish::Accelerated, false},
        {"", "software", "", RendererWish::Software, false},
        {"accelerated", "software", "", RendererWish::Accelerated, false},
        {"software", "accelerated", "", RendererWish::Software, false},
        {"auto", "software", "", RendererWish::Auto, true},
        {"fast", "software", "", RendererWish::Software, false},  // a name no one knows is passed over
        {"Software", "auto", "", RendererWish::Auto, true},
        {nullptr, "gpu", "", RendererWish::Auto, true},
        // What an earlier start found stands in for a look, and for nothing else.
        {nullptr, "auto", "software", RendererWish::Software, false},
        {nullptr, "auto", "accelerated", RendererWish::Accelerated, false},
        {nullptr, "gpu", "software", RendererWish::Software, false},
        {nullptr, "accelerated", "software", RendererWish::Accelerated, false},
        {nullptr, "software", "accelerated", RendererWish::Software, false},
        {"accelerated", "auto", "software", RendererWish::Accelerated, false},
        {"software", "auto", "accelerated", RendererWish::Software, false},
        {"auto", "auto", "software", RendererWish::Auto, true},  // asked to look afresh
        {"fast", "auto", "software", RendererWish::Software, false},
        {nullptr, "auto", "auto", RendererWish::Auto, true},  // a finding that is no finding
        {nullptr, "auto", "vulkan", RendererWish::Auto, true},
    };
    for (const Case& c : cases) {
        const RendererRequest request = requestRenderer(c.environment, c.setting, c.detected);
        // The null check is needed because a std::string must not be built from a null pointer.
        const std::string where = std::string(c.environment ? c.environment : "(unset)") + " / " + c.setting + " / " + c.detected;
        EXPECT_EQ(request.wish, c.wish) << where;
        EXPECT_EQ(request.detect, c.detect) << where;
        EXPECT_FALSE(request.why.empty());
    }
    // The reason must quote an environment value that was passed over, so that a mistyped name can
    // be noticed.
    EXPECT_NE(requestRenderer("fast", "auto", "").why.find("SEISHUN_RENDERER=fast"), std::string::npos);
    EXPECT_NE(requestRenderer(nullptr, "auto", "software").why.find("earlier start"), std::string::npos);
}

TEST(RendererChoice, SoftwareRasterisersAreToldFromGraphicsCards) {
    for (const char* software : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa X11 swrast",
                                 "Apple Software Renderer"}) {
        EXPECT_TRUE(isSoftwareOpenGl(software)) << software;
    }
    // The first card's name contains "LLVM" too, so that word alone must not mark a software
    // rasteriser. An empty name counts as no software rasteriser.
    for (const char* card : {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)",
                             "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060/PCIe/SSE2", ""}) {
        EXPECT_FALSE(isSoftwareOpenGl(card)) << card;
    }
}

} // namespace
} // namespace eng::sdl
