/*
 * Checks the settings in a fixed order and describes the first one that is out of bounds, so a
 * second fault shows only once the first is mended.
 */
#include "flow/GameSettings.h"

namespace seishun {

namespace {
std::string outside(const char* key, float low, float high) {
    return std::string("\"") + key + "\" must lie between " + std::to_string(low) + " and " + std::to_string(high);
}
} // namespace

std::optional<std::string> GameSettings::fault() const {
    // Each range test negates an "inside" test, so NaN, which fails both comparisons, is refused
    // too. A textSpeed of 0.2 gives "must lie between 0.010000 and 0.100000".
    if (!(textSpeed >= kFastestTextSpeed && textSpeed <= kSlowestTextSpeed)) return outside("textSpeed", kFastestTextSpeed, kSlowestTextSpeed);
    if (!(autoPause >= kShortestAutoPause && autoPause <= kLongestAutoPause)) return outside("autoPause", kShortestAutoPause, kLongestAutoPause);
    if (!(musicVolume >= 0 && musicVolume <= 1)) return outside("musicVolume", 0, 1);
    if (renderer != kRendererAuto && renderer != kRendererAccelerated && renderer != kRendererSoftware) {
        return "\"renderer\" must be \"auto\", \"accelerated\" or \"software\", not \"" + renderer + "\"";
    }
    if (!detectedRenderer.empty() && detectedRenderer != kRendererAccelerated && detectedRenderer != kRendererSoftware) {
        return "\"detectedRenderer\" must be \"accelerated\", \"software\" or empty, not \"" + detectedRenderer + "\"";
    }
    return std::nullopt;
}

} // namespace seishun
