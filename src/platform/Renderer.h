#pragma once

#include "platform/Geometry.h"
#include "platform/widgets/Label.h"

#include <string>
#include <string_view>

namespace eng {

// A rectangle in screen pixels, origin at the top left, y down.
struct PixelRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The line of a text field: the typed text, the input method's composition after it (drawn
// underlined), and the caret after both when it shows.
struct FieldLine {
    std::string_view typed;
    std::string_view composing;
    bool caret = false;
};

// What a backend draws with. The world walks its objects and emits these calls in drawing
// order; the SDL backend implements them, the headless backend draws nothing.
class Renderer {
public:
    virtual ~Renderer() = default;
    [[nodiscard]] virtual ScreenSize screenSize() const = 0;
    virtual void clear(Color colour) = 0;
    virtual void fillRect(const PixelRect& rect, Color colour) = 0;
    virtual void drawPicture(const std::string& picture, const PixelRect& rect, bool flipX, Color tint) = 0;
    // Text inside a box; `pixelSize` is the font size in pixels. Lines break at "\n" and wrap at
    // the box's width.
    virtual void drawText(std::string_view utf8, const PixelRect& box, float pixelSize, Color colour, TextAlign align,
                          bool verticalCenter, bool outline) = 0;
    // The one line of a text field, centred vertically in `box` and never wrapped: at
    // `pixelSize`, or as much smaller (down to `smallestPixelSize`) as it takes to fit the box's
    // width; a line wider still shows its end, where typing goes, cut at the box's left edge.
    virtual void drawFieldLine(const FieldLine& line, const PixelRect& box, float pixelSize, float smallestPixelSize,
                               Color colour) = 0;
};

} // namespace eng
