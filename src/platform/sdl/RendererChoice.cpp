/*
 * Picks the renderer to ask for from the environment, the saved setting and an earlier finding, in
 * that order, and words the reason for the log; a separate test tells software OpenGL by its
 * renderer string.
 */
#include "platform/sdl/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace eng::sdl {

std::optional<RendererWish> rendererWishNamed(std::string_view name) {
    if (name == "auto") return RendererWish::Auto;
    if (name == "accelerated") return RendererWish::Accelerated;
    if (name == "software") return RendererWish::Software;
    return std::nullopt;
}

RendererRequest requestRenderer(const char* environment, std::string_view setting, std::string_view detected) {
    std::string passedOver;
    if (environment != nullptr && *environment != '\0') {
        // Any known name ends the search here, "auto" included, which is how it gets past both the
        // setting and the earlier finding.
        if (auto wish = rendererWishNamed(environment)) {
            return {*wish, std::string(kRendererVariable) + "=" + environment, *wish == RendererWish::Auto};
        }
        // Put in front of whichever reason follows: "foo" here with the setting "software" gives
        // both the complaint and the setting in `why`.
        passedOver = std::string(kRendererVariable) + "=" + environment + " is no renderer (auto, accelerated, software); ";
    }
    // An "auto" setting and an unknown one both fall through to the earlier finding.
    if (auto wish = rendererWishNamed(setting); wish && *wish != RendererWish::Auto) {
        return {*wish, passedOver + "the setting \"" + std::string(setting) + "\"", false};
    }
    if (auto found = rendererWishNamed(detected); found && *found != RendererWish::Auto) {
        return {*found, passedOver + "auto, as found on an earlier start", false};
    }
    return {RendererWish::Auto, passedOver + "auto", true};
}

bool isSoftwareOpenGl(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // Lowered because the words below are matched in lower case; the unsigned char parameter keeps
    // bytes above 127 from reaching tolower as negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array kSoftware = {"llvmpipe", "softpipe", "swrast", "software rasterizer", "software renderer"};
    return std::any_of(kSoftware.begin(), kSoftware.end(), [&](const char* word) { return lower.find(word) != std::string::npos; });
}

} // namespace eng::sdl
