#pragma once

#include "platform/Geometry.h"
#include "platform/widgets/Label.h"

#include <string>

namespace eng {
class Object;
class World;
}

// The widgets every scene builder makes its screen of, one argument order for all (parent, name,
// content, size, position), so that the screens' buttons and texts look alike.
namespace seishun::setup {

inline constexpr eng::Color kInk{48, 40, 64, 255};       // text on light faces
inline constexpr eng::Color kPaper{255, 255, 255, 255};  // text over pictures (with an outline)

// A full-screen picture under `parent`.
eng::Object& makeBackground(eng::World& world, eng::Object& parent, const std::string& picture);

// A picture of `size` at `position`.
eng::Object& makePicture(eng::World& world, eng::Object& parent, std::string name, const std::string& picture, eng::Vec2 size,
                         eng::Vec3 position);

struct TextStyle {
    float points = 24;
    eng::Color color = kInk;
    eng::TextAlign align = eng::TextAlign::Center;
    bool outline = false;
};

// A label that fills `size`, centred vertically.
eng::Object& makeLabel(eng::World& world, eng::Object& parent, std::string name, std::string text, eng::Vec2 size,
                       eng::Vec3 position, TextStyle style = {});

// A button face with its caption as a child label; the Button widget is left to the caller.
eng::Object& makeButtonFace(eng::World& world, eng::Object& parent, std::string name, std::string caption, eng::Vec2 size,
                            eng::Vec3 position, float points = 26, const std::string& picture = "UI/Button");

} // namespace seishun::setup
