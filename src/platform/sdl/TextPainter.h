#pragma once

#include "platform/Geometry.h"
#include "platform/Renderer.h"
#include "platform/sdl/TextLayout.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

class FontSet;

// Draws text through SDL_ttf. Layouts and the rendered pieces of text (by text, font, size and
// colour) are cached: a label that stays the same costs one texture copy per line, and a
// typewriter re-renders only the line being typed. Pieces are rendered in their colour rather
// than tinted when drawn, which the software renderer does slowly. What has not been drawn for
// a while is dropped once the caches grow large.
class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, FontSet& fonts);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void draw(std::string_view utf8, const PixelRect& box, float pixelSize, Color colour, TextAlign align,
              bool verticalCenter, bool outline);
    // The rectangle that draw() with these arguments may touch (with a margin); empty when it
    // draws nothing.
    [[nodiscard]] PixelRect extent(std::string_view utf8, const PixelRect& box, float pixelSize, Color colour, TextAlign align,
                                   bool verticalCenter, bool outline);
    // One line of a text field, fitted to the box as Renderer::drawFieldLine promises, clipped
    // to the box; the caret is a bar after the text.
    void drawFieldLine(const FieldLine& line, const PixelRect& box, float pixelSize, float smallestPixelSize, Color colour);
    // The pixels a field line is clipped to.
    [[nodiscard]] static SDL_Rect fieldClip(const PixelRect& box);
    // How drawFieldLine lays a line out: its size, its width, and how far it slides left to keep
    // its end in view (0 when it fits).
    struct FieldLayout {
        int pixelSize = 0;
        int width = 0;
        int shift = 0;
        int caretWidth = 0;
    };
    [[nodiscard]] FieldLayout layoutFieldLine(const FieldLine& line, const PixelRect& box, float pixelSize,
                                              float smallestPixelSize) const;
    // Marks the start of a frame; may drop old entries.
    void beginFrame();

    [[nodiscard]] std::size_t cachedPieces() const { return pieces_.size(); }

private:
    struct Piece {
        SDL_Texture* texture = nullptr;  // null: nothing to draw (blank or unrenderable)
        int width = 0;
        int height = 0;
        unsigned long long lastUsed = 0;
    };
    struct CachedLayout {
        TextLayout layout;
        unsigned long long lastUsed = 0;
    };
    const TextLayout& layoutFor(std::string_view utf8, int pixelSize, int wrapWidth);
    const Piece& pieceFor(const TextLayout::Run& run, int pixelSize, int outline, Color colour);
    // Draws a laid-out line from its left end and its top; returns its baseline.
    int paintLine(const TextLayout::Line& line, float x, float top, int pixelSize, int lineHeight, Color colour, int rim);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    std::unordered_map<std::string, CachedLayout> layouts_;
    std::unordered_map<std::string, Piece> pieces_;
    unsigned long long frame_ = 0;
};

} // namespace eng::sdl
