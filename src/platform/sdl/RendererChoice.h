#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng::sdl {

// Which renderer the window asks for. On a machine without a graphics card the OpenGL renderer
// is a software rasteriser behind a GL context: slower to open, heavier in memory and busier per
// frame than SDL's own software renderer, so "auto" takes the software one there.
enum class RendererWish { Auto, Accelerated, Software };

// The environment variable that forces a renderer for one run, over the saved setting.
inline constexpr const char* kRendererVariable = "SEISHUN_RENDERER";

struct RendererRequest {
    RendererWish wish = RendererWish::Auto;
    std::string why;  // for the log: where the wish came from
    // The window looks for itself (auto with no earlier finding, or auto asked by the
    // environment); what it finds is then worth keeping for later starts.
    bool detect = false;
};

// "auto", "accelerated" or "software"; nothing for any other name.
[[nodiscard]] std::optional<RendererWish> rendererWishNamed(std::string_view name);

// The environment's wish when it names one, else the setting's; else what an earlier start found
// ("accelerated" or "software" in `detected`), else auto with a fresh look. A finding never
// overrides an explicit wish, and SEISHUN_RENDERER=auto looks afresh. A name no one knows is
// passed over and said in `why`.
[[nodiscard]] RendererRequest requestRenderer(const char* environment, std::string_view setting, std::string_view detected);

// True for the GL renderer strings of Mesa's software rasterisers (llvmpipe, softpipe, swrast)
// and of other drivers that call themselves software.
[[nodiscard]] bool isSoftwareOpenGl(std::string_view glRenderer);

} // namespace eng::sdl
