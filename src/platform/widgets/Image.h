#pragma once

#include "platform/Component.h"
#include "platform/Geometry.h"

#include <string>

namespace eng {

// A picture stretched over its object's rectangle. An empty or missing picture draws nothing
// (a missing one is logged once by the renderer). Without a picture, a non-transparent
// `fill` colour paints the rectangle.
class Image final : public Component {
public:
    Image() = default;
    explicit Image(std::string pictureName) : picture(std::move(pictureName)) {}

    std::string picture;
    Color tint{255, 255, 255, 255};
    Color fill{0, 0, 0, 0};
    bool preserveAspect = false;
};

} // namespace eng
