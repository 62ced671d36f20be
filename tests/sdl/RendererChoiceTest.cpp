#include "platform/sdl/RendererChoice.h"

#include <gtest/gtest.h>

namespace eng::sdl {
namespace {

TEST(RendererChoice, TheEnvironmentOverTheSettingOverAuto) {
    struct Case {
        const char* environment;
        const char* setting;
        RendererWish wish;
    };
    const Case cases[] = {
        {nullptr, "auto", RendererWish::Auto},
        {nullptr, "software", RendererWish::Software},
        {nullptr, "accelerated", RendererWish::Accelerated},
        {"", "software", RendererWish::Software},
        {"accelerated", "software", RendererWish::Accelerated},
        {"software", "accelerated", RendererWish::Software},
        {"auto", "software", RendererWish::Auto},
        {"fast", "software", RendererWish::Software},  // a name no one knows is passed over
        {"Software", "auto", RendererWish::Auto},
        {nullptr, "gpu", RendererWish::Auto},
    };
    for (const Case& c : cases) {
        const RendererRequest request = requestRenderer(c.environment, c.setting);
        EXPECT_EQ(request.wish, c.wish) << (c.environment ? c.environment : "(unset)") << " / " << c.setting;
        EXPECT_FALSE(request.why.empty());
    }
    EXPECT_NE(requestRenderer("fast", "auto").why.find("SEISHUN_RENDERER=fast"), std::string::npos);
}

TEST(RendererChoice, SoftwareRasterisersAreToldFromGraphicsCards) {
    for (const char* software : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa X11 swrast",
                                 "Apple Software Renderer"}) {
        EXPECT_TRUE(isSoftwareOpenGl(software)) << software;
    }
    for (const char* card : {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)",
                             "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060/PCIe/SSE2", ""}) {
        EXPECT_FALSE(isSoftwareOpenGl(card)) << card;
    }
}

} // namespace
} // namespace eng::sdl
