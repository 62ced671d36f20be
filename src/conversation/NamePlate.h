#pragma once

#include "platform/Component.h"
#include "platform/Geometry.h"

#include <string_view>

namespace seishun {

inline constexpr const char* kNamePlate = "NamePlate";          // child of the message canvas
inline constexpr const char* kNamePlateText = "NamePlateText";  // its label: the name shown

enum class PlateSide { Left, Right };

// The plate on the message window's upper edge that names who speaks the current line, on the
// speaker's side. It sits on the object "NamePlate", whose child "NamePlateText" holds the name;
// the plate hides itself for narration.
class NamePlate final : public eng::Component {
public:
    // Where the plate's middle stands on each side, in its parent's coordinates, and the size
    // of its name's letters.
    NamePlate(eng::Vec3 leftPosition, eng::Vec3 rightPosition, float points)
        : left_(leftPosition), right_(rightPosition), points_(points) {}

    // Shows the name on that side; an empty name hides the plate. A name too long for the
    // plate is set smaller, so that it stays on one line.
    void show(std::string_view name, PlateSide side);
    void hide();

    [[nodiscard]] PlateSide side() const { return side_; }

private:
    eng::Vec3 left_;
    eng::Vec3 right_;
    float points_;
    PlateSide side_ = PlateSide::Left;
};

} // namespace seishun
