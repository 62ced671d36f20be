/*
 * Draws text boxes and text field lines with SDL from two caches, one of layouts and one of
 * rendered textures. A call looks up or makes the layout, places its lines in the box and copies
 * one texture for each run, with a second one beneath it for an outline. The frame counter stamps
 * the entries as they are used, and beginFrame evicts by that stamp. References into the caches
 * hold only until the next beginFrame, so it must not be called in the middle of drawing.
 */
#include "platform/sdl/TextPainter.h"

#include "platform/sdl/FontSet.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng::sdl {

namespace {

constexpr std::size_t kMaxPieces = 768;
constexpr std::size_t kMaxLayouts = 512;
// Text larger than this would only come from a broken size; it is drawn at this size.
constexpr int kLargestPixelSize = 400;
const Color kOutlineColour{20, 20, 30, 255};

// The numbers come first and the text last, so a text with colons in it can't be mistaken for
// another key: "Hi" at size 20 and wrap width 300 gives "20:300:0:0:Hi".
std::string keyOf(std::string_view text, int a, int b, int c = 0, int d = 0) {
    std::string key = std::to_string(a) + ':' + std::to_string(b) + ':' + std::to_string(c) + ':' + std::to_string(d) + ':';
    key += text;
    return key;
}

// Drops the entries drawn longest ago until `limit * 3 / 4` remain, keeping this frame's.
template <class Map, class Free>
void evictOld(Map& map, std::size_t limit, unsigned long long frame, Free free) {
    // Eviction starts above the limit but goes down to three quarters of it, so that it doesn't
    // run again each frame: 769 pieces shrink to 576, if enough of them are old.
    if (map.size() <= limit) return;
    std::vector<std::pair<unsigned long long, typename Map::key_type>> byAge;
    byAge.reserve(map.size());
    for (const auto& [key, entry] : map) {
        // The keys are copied out first, because erasing entries during this loop would break its
        // iterator. Entries stamped with the current counter are left out, so the map may stay
        // above its limit.
        if (entry.lastUsed < frame) byAge.emplace_back(entry.lastUsed, key);
    }
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < byAge.size() && map.size() > limit * 3 / 4; ++i) {
        auto it = map.find(byAge[i].second);
        free(it->second);
        map.erase(it);
    }
}

} // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}

// The renderer is borrowed and must still exist here, since destroying an SDL renderer frees its
// textures too.
TextPainter::~TextPainter() {
    for (auto& [key, piece] : pieces_) {
        if (piece.texture != nullptr) SDL_DestroyTexture(piece.texture);
    }
}

// The counter goes up before the eviction. What was drawn in the frame just ended carries the
// stamp frame_ + 1 of that time, which equals the new value, and so is kept.
void TextPainter::beginFrame() {
    ++frame_;
    evictOld(pieces_, kMaxPieces, frame_, [](Piece& p) {
        if (p.texture != nullptr) SDL_DestroyTexture(p.texture);
    });
    evictOld(layouts_, kMaxLayouts, frame_, [](CachedLayout&) {});
    fonts_.trim();
}

const TextLayout& TextPainter::layoutFor(std::string_view utf8, int pixelSize, int wrapWidth) {
    auto& entry = layouts_[keyOf(utf8, pixelSize, wrapWidth)];
    // A stamp of 0 marks an entry the lookup has just made. Stamps are at least 1, because frame_
    // + 1 is stored, so a layout is made once for as long as it stays cached.
    if (entry.lastUsed == 0) entry.layout = TextLayout::make(utf8, pixelSize, wrapWidth, fonts_);
    entry.lastUsed = frame_ + 1;
    return entry.layout;
}

const TextPainter::Piece& TextPainter::pieceFor(const TextLayout::Run& run, int pixelSize, int outline, Color colour) {
    // Alpha is left out of the key because it is applied when the texture is copied: a text that
    // fades reuses one piece.
    const int rgb = (colour.r << 16) | (colour.g << 8) | colour.b;
    auto [it, fresh] = pieces_.try_emplace(keyOf(run.text, run.face, pixelSize, outline, rgb));
    Piece& piece = it->second;
    piece.lastUsed = frame_ + 1;
    // A piece that could not be rendered stays cached with a null texture, and is not tried again
    // until it has been evicted.
    if (!fresh) return piece;
    TTF_Font* font = fonts_.font(run.face, pixelSize);
    if (font == nullptr) return piece;
    TTF_SetFontOutline(font, outline);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
    // The font object comes from the shared set, so the outline must be taken off again before the
    // font is used for plain text or measuring.
    TTF_SetFontOutline(font, 0);
    if (surface == nullptr) return piece;  // blank text, such as a run of spaces
    piece.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    piece.width = surface->w;
    piece.height = surface->h;
    SDL_FreeSurface(surface);
    if (piece.texture != nullptr) SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_BLEND);
    return piece;
}

namespace {
// The result can be 0 or less, as for 0.4, so callers must check it before laying out.
int textPixelSize(float pixelSize) { return std::min(static_cast<int>(std::lround(pixelSize)), kLargestPixelSize); }
// A fourteenth of the size, at least one pixel: 2 at size 28, 1 at size 10.
int rimOf(bool outline, int size) { return outline ? std::max(1, size / 14) : 0; }
// A block taller than its box gets a negative offset when centred, and so sticks out equally above
// and below.
float blockTop(const TextLayout& layout, const PixelRect& box, bool verticalCenter) {
    const float blockHeight = static_cast<float>(layout.lineHeight) * static_cast<float>(layout.lines.size());
    return verticalCenter ? box.y + (box.height - blockHeight) / 2 : box.y;
}
// For a box at x 10 that is 200 wide and a line of 120, centred text starts at 50 and
// right-aligned text at 90.
float lineLeft(const TextLayout::Line& line, const PixelRect& box, TextAlign align) {
    float x = box.x;
    if (align == TextAlign::Center) x += (box.width - static_cast<float>(line.width)) / 2;
    if (align == TextAlign::Right) x += box.width - static_cast<float>(line.width);
    return x;
}
} // namespace

void TextPainter::draw(std::string_view utf8, const PixelRect& box, float pixelSize, Color colour, TextAlign align,
                       bool verticalCenter, bool outline) {
    if (!fonts_.available() || utf8.empty() || colour.a == 0) return;
    const int size = textPixelSize(pixelSize);
    if (size < 1) return;
    // The width is rounded to the nearest pixel just as in extent(), so that both find the same
    // cached layout and agree on the line breaks.
    const TextLayout& layout = layoutFor(utf8, size, static_cast<int>(std::floor(box.width + 0.5f)));
    const int rim = rimOf(outline, size);
    float top = blockTop(layout, box, verticalCenter);
    for (const TextLayout::Line& line : layout.lines) {
        paintLine(line, lineLeft(line, box, align), top, size, layout.lineHeight, colour, rim);
        top += static_cast<float>(layout.lineHeight);
    }
}

// Repeats the early exits, size, wrapping and placement of draw() without painting. A change to
// one must be made in the other, or the rectangle no longer matches what is drawn.
PixelRect TextPainter::extent(std::string_view utf8, const PixelRect& box, float pixelSize, Color colour, TextAlign align,
                              bool verticalCenter, bool outline) {
    if (!fonts_.available() || utf8.empty() || colour.a == 0) return {};
    const int size = textPixelSize(pixelSize);
    if (size < 1) return {};
    const TextLayout& layout = layoutFor(utf8, size, static_cast<int>(std::floor(box.width + 0.5f)));
    if (layout.lines.empty()) return {};
    const float top = blockTop(layout, box, verticalCenter);
    float left = box.x;
    float right = box.x;
    bool first = true;
    for (const TextLayout::Line& line : layout.lines) {
        const float x = lineLeft(line, box, align);
        // The first line sets both edges. Starting from box.x would stretch the rectangle to the
        // box's left side for centred or right-aligned text.
        left = first ? x : std::min(left, x);
        right = first ? x + static_cast<float>(line.width) : std::max(right, x + static_cast<float>(line.width));
        first = false;
    }
    // Glyphs may reach past their advance and outside the line's height, and an outline goes
    // around them: a generous margin costs a little more drawing, a short one leaves traces.
    const float margin = static_cast<float>(rimOf(outline, size) + size / 2 + 2);
    const float height = static_cast<float>(layout.lineHeight) * static_cast<float>(layout.lines.size());
    return {left - margin, top - margin, right - left + 2 * margin, height + 2 * margin};
}

int TextPainter::paintLine(const TextLayout::Line& line, float x, float top, int size, int lineHeight, Color colour, int rim) {
    // Runs of different fonts share a baseline; the spare 0.3 em goes half above, half below.
    int ascent = 0;
    int height = 0;
    for (const auto& run : line.runs) {
        if (TTF_Font* f = fonts_.font(run.face, size)) {
            ascent = std::max(ascent, TTF_FontAscent(f));
            height = std::max(height, TTF_FontHeight(f));
        }
    }
    // With a line height of 26 and a tallest font of 22, the text starts 2 pixels below the top.
    // Fonts taller than the line make this negative.
    const float leading = static_cast<float>(lineHeight - height) / 2;
    for (const auto& run : line.runs) {
        TTF_Font* f = fonts_.font(run.face, size);
        // A font with a smaller ascent is moved down by the difference: 15 beside 18 starts 3
        // pixels lower, on the same baseline.
        const float y = top + leading + static_cast<float>(ascent - (f != nullptr ? TTF_FontAscent(f) : ascent));
        // Whole pixels keep the glyphs sharp.
        const float px = std::round(x);
        const float py = std::round(y);
        if (rim > 0) {
            // The rim goes first, so that the text itself covers its middle.
            const Piece& rimPiece = pieceFor(run, size, rim, kOutlineColour);
            if (rimPiece.texture != nullptr) {
                SDL_SetTextureAlphaMod(rimPiece.texture, colour.a);
                // An outlined texture is larger by the rim on each side, so it starts that much
                // further up and left to stay centred on the text.
                const SDL_FRect to{px - static_cast<float>(rim), py - static_cast<float>(rim), static_cast<float>(rimPiece.width),
                                   static_cast<float>(rimPiece.height)};
                SDL_RenderCopyF(renderer_, rimPiece.texture, nullptr, &to);
            }
        }
        const Piece& piece = pieceFor(run, size, 0, colour);
        if (piece.texture != nullptr) {
            SDL_SetTextureAlphaMod(piece.texture, colour.a);
            const SDL_FRect to{px, py, static_cast<float>(piece.width), static_cast<float>(piece.height)};
            SDL_RenderCopyF(renderer_, piece.texture, nullptr, &to);
        }
        // Moves on by the advances rather than the texture's width, as the layout measured it. x
        // itself stays unrounded, so rounding errors don't add up over the runs.
        x += static_cast<float>(run.width);
    }
    return static_cast<int>(std::lround(top + leading)) + ascent;
}

namespace {
// A field holds one line: line breaks count as spaces.
std::string flattened(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '\n', ' ');
    return out;
}
} // namespace

TextPainter::FieldLayout TextPainter::layoutFieldLine(const FieldLine& line, const PixelRect& box, float pixelSize,
                                                      float smallestPixelSize) const {
    const int wanted = std::min(static_cast<int>(std::lround(pixelSize)), kLargestPixelSize);
    if (wanted < 1 || box.width < 1) return {};
    const int smallest = std::clamp(static_cast<int>(std::lround(smallestPixelSize)), 1, wanted);
    const int caretWidth = line.caret ? std::max(1, wanted / 14) : 0;
    // Room is kept for the caret and a gap of one pixel: a box 100 wide at wanted size 28 leaves
    // 97. A text of 120 at the smallest size then slides left by 23.
    const int room = static_cast<int>(std::floor(box.width)) - (line.caret ? caretWidth + 1 : 0);
    const std::string whole = flattened(std::string(line.typed) + std::string(line.composing));
    // This lays the text out anew at each size it tries and doesn't go through the layout cache.
    const TextLayout::LineFit fit = TextLayout::fitLine(whole, wanted, smallest, room, fonts_);
    // A line too wide even at the smallest size slides left, so that its end stays in view.
    return {fit.pixelSize, fit.width, std::max(0, fit.width - room), caretWidth};
}

// Rounds the corner down and the size up: a left edge of 12.5 and a width of 30.2 give 12 and 31.
SDL_Rect TextPainter::fieldClip(const PixelRect& box) {
    return {static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)), static_cast<int>(std::ceil(box.width)),
            static_cast<int>(std::ceil(box.height))};
}

void TextPainter::drawFieldLine(const FieldLine& line, const PixelRect& box, float pixelSize, float smallestPixelSize,
                                Color colour) {
    if (!fonts_.available() || colour.a == 0 || box.height < 1) return;
    const FieldLayout fit = layoutFieldLine(line, box, pixelSize, smallestPixelSize);
    if (fit.pixelSize < 1) return;
    const std::string typed = flattened(line.typed);
    const std::string whole = flattened(std::string(line.typed) + std::string(line.composing));
    const TextLayout& layout = layoutFor(whole, fit.pixelSize, 0);
    const float x = box.x - static_cast<float>(fit.shift);
    const float top = box.y + (box.height - static_cast<float>(layout.lineHeight)) / 2;

    SDL_Rect before{};
    const bool wasClipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (wasClipped) SDL_RenderGetClipRect(renderer_, &before);
    SDL_Rect clip = fieldClip(box);
    // Inside a clip already set (a part of the screen being drawn again), the line keeps to both.
    if (wasClipped && SDL_IntersectRect(&clip, &before, &clip) == SDL_FALSE) return;
    SDL_RenderSetClipRect(renderer_, &clip);

    // Used when the layout has no line to paint: 20 pixels below the top for a line height of 26.
    int baseline = static_cast<int>(top) + layout.lineHeight * 4 / 5;
    if (!layout.lines.empty()) baseline = paintLine(layout.lines.front(), x, top, fit.pixelSize, layout.lineHeight, colour, 0);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!line.composing.empty()) {
        // The composition is underlined, as input methods mark the text not yet committed.
        const TextLayout& committed = layoutFor(typed, fit.pixelSize, 0);
        // The typed part is measured by itself at the fitted size to find where the underline
        // starts. With 60 of 90 pixels typed, it runs over the last 30.
        const int typedWidth = committed.lines.empty() ? 0 : committed.lines.front().width;
        const float thickness = static_cast<float>(std::max(1, fit.pixelSize / 16));
        const SDL_FRect underline{x + static_cast<float>(typedWidth), static_cast<float>(baseline) + thickness,
                                  static_cast<float>(fit.width - typedWidth), thickness};
        SDL_RenderFillRectF(renderer_, &underline);
    }
    if (line.caret) {
        const float height = static_cast<float>(layout.lineHeight) * 0.8f;
        // The extra pixel is the gap that layoutFieldLine set aside, so the caret still fits
        // inside the clip.
        const SDL_FRect caret{std::round(x + static_cast<float>(fit.width) + 1), top + (static_cast<float>(layout.lineHeight) - height) / 2,
                              static_cast<float>(fit.caretWidth), height};
        SDL_RenderFillRectF(renderer_, &caret);
    }

    // Puts the earlier clip back, or turns clipping off if there was none; otherwise later drawing
    // would be cut to this field.
    SDL_RenderSetClipRect(renderer_, wasClipped ? &before : nullptr);
}

} // namespace eng::sdl
