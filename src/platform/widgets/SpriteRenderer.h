#pragma once

#include "platform/Component.h"
#include "platform/Geometry.h"

#include <string>

namespace eng {

// A picture in world space, drawn by the main camera. Its size in world units is the object's
// rectangle size times its scale; higher sortingOrder draws on top.
class SpriteRenderer final : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string pictureName, int order = 0) : picture(std::move(pictureName)), sortingOrder(order) {}

    std::string picture;
    int sortingOrder = 0;
    Color tint{255, 255, 255, 255};
};

} // namespace eng
