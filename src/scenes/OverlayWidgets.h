#pragma once

#include "flow/Overlay.h"
#include "platform/Geometry.h"

#include <string>

namespace eng {
class Object;
class World;
} // namespace eng

namespace seishun {

// A panel over a screen, for the builders of the settings, status and help panels: a root
// canvas named `name` above the screen with the Overlay controller, a dimmed backdrop that
// closes it when tapped, a frame of `frameSize` (which takes taps, so that they do not reach
// the backdrop) with the title at its top and the close control at its bottom (Escape).
// Returns the frame, "<name>Frame", where the panel's own widgets go.
struct OverlayStyle {
    eng::Vec2 frameSize{720, 410};
    const char* closeCaption = "とじる";
    float closeX = 0;
};
eng::Object& makeOverlay(eng::World& world, const std::string& name, int sortOrder, const std::string& title, Overlay::Close onClose,
                         OverlayStyle style = {});
// The same on a root object that exists already (a template's).
eng::Object& makeOverlayOn(eng::World& world, eng::Object& root, const std::string& name, int sortOrder, const std::string& title,
                           Overlay::Close onClose, OverlayStyle style = {});

// The name of the close control of an overlay ("SettingsClose").
[[nodiscard]] std::string overlayCloseName(const std::string& name);

} // namespace seishun
