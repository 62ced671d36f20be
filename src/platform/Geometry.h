#pragma once

// Small value types shared by the engine: points, sizes, rectangles and colours.

namespace eng {

struct Vec2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

// A rectangle given by its lower-left corner and size. Camera viewports use it in normalised
// screen units (0..1, origin at the bottom left).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    [[nodiscard]] bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
    unsigned char a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

struct ScreenSize {
    int width = 1280;
    int height = 720;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

} // namespace eng
