#pragma once

#include "platform/Component.h"
#include "platform/Geometry.h"

#include <string>

namespace eng {

enum class TextAlign { Left, Center, Right };

// A text label drawn inside its object's rectangle; line breaks ("\n") start new lines and long
// lines wrap at the rectangle's width.
class Label final : public Component {
public:
    Label() = default;
    explicit Label(std::string initial, float points = 24, Color colour = {40, 40, 50, 255})
        : text(std::move(initial)), fontSize(points), color(colour) {}

    std::string text;
    float fontSize = 24;  // in reference-view points
    Color color{40, 40, 50, 255};
    TextAlign align = TextAlign::Left;
    bool verticalCenter = false;
    bool outline = false;  // a dark rim for text over pictures
};

} // namespace eng
