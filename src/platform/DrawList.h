#pragma once

#include "platform/Renderer.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace eng {

// One drawing call and its arguments, kept by value so that frames can be compared.
struct DrawCall {
    enum class Kind : unsigned char { Clear, Fill, Picture, Text, FieldLine };
    Kind kind = Kind::Clear;
    PixelRect rect;           // the fill's or picture's rectangle, the text's box
    Color colour;             // clear, fill and text colour; a picture's tint
    std::string text;         // a picture's name, the text, a field's typed text
    std::string composing;    // a field's composition
    float pixelSize = 0;
    float smallestPixelSize = 0;
    TextAlign align = TextAlign::Left;
    bool flipX = false;
    bool verticalCenter = false;
    bool outline = false;
    bool caret = false;
    friend bool operator==(const DrawCall&, const DrawCall&) = default;

    // Makes the call on another renderer.
    void replay(Renderer& to) const;
};

// A renderer that draws nothing and keeps the calls of a frame instead, so that a backend can
// see what changed since the last frame before it draws. Each frame starts with its clear.
class DrawList final : public Renderer {
public:
    // The size the frame is drawn at, answered to the world.
    void setScreenSize(ScreenSize size) { size_ = size; }

    // Renderer
    [[nodiscard]] ScreenSize screenSize() const override { return size_; }
    void clear(Color colour) override;
    void fillRect(const PixelRect& rect, Color colour) override;
    void drawPicture(const std::string& picture, const PixelRect& rect, bool flipX, Color tint) override;
    void drawText(std::string_view utf8, const PixelRect& box, float pixelSize, Color colour, TextAlign align,
                  bool verticalCenter, bool outline) override;
    void drawFieldLine(const FieldLine& line, const PixelRect& box, float pixelSize, float smallestPixelSize,
                       Color colour) override;

    [[nodiscard]] std::span<const DrawCall> calls() const { return {calls_.data(), count_}; }
    // Becomes a copy of another frame, reusing its own storage.
    void assign(const DrawList& other);
    void replay(Renderer& to) const;
    friend bool operator==(const DrawList& a, const DrawList& b);

private:
    // The next call's slot; slots and their strings are reused from frame to frame.
    DrawCall& next(DrawCall::Kind kind);

    ScreenSize size_{0, 0};
    std::vector<DrawCall> calls_;
    std::size_t count_ = 0;
};

} // namespace eng
