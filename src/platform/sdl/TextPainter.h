#pragma once

#include "platform/Geometry.h"
#include "platform/Renderer.h"
#include "platform/sdl/TextLayout.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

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

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    std::unordered_map<std::string, CachedLayout> layouts_;
    std::unordered_map<std::string, Piece> pieces_;
    unsigned long long frame_ = 0;
};

} // namespace eng::sdl
