/*
 * Turns UTF-8 text into measured lines for drawing. The bytes are decoded to code points, each one
 * gets a font face and an advance, and the paragraphs between line breaks are cut where the
 * line-breaking rules say. Glyphs of a line that follow each other in the same face then join into
 * one run, encoded back to UTF-8. Fitting a single line repeats this whole layout at smaller sizes
 * until the width is small enough.
 */
#include "platform/sdl/TextLayout.h"

#include "platform/LineBreaking.h"
#include "platform/sdl/FontSet.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace eng::sdl {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Glyph {
    char32_t c;
    int face;
    int advance;
};

// A missing font or a failed measurement still takes up room: half the size, so 10 pixels at size
// 20.
int advanceOf(FontSet& fonts, int face, char32_t c, int pixelSize) {
    TTF_Font* font = fonts.font(face, pixelSize);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (font == nullptr || TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance) != 0) return pixelSize / 2;
    return advance;
}

TextLayout::Line lineOf(const std::vector<Glyph>& glyphs) {
    TextLayout::Line line;
    for (const Glyph& g : glyphs) {
        // Only neighbours are joined, so that the runs keep the reading order: faces 0, 0, 1, 0
        // give three runs.
        if (line.runs.empty() || line.runs.back().face != g.face) line.runs.push_back({g.face, "", 0});
        appendUtf8(line.runs.back().text, g.c);
        line.runs.back().width += g.advance;
        line.width += g.advance;
    }
    return line;
}

} // namespace

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int length = 0;
        char32_t c = 0;
        if (b < 0x80) {
            length = 1;
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            length = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
            c = b & 0x07;
        }
        // Checked before the following bytes are read, so a sequence cut off by the end of the
        // text is never read past it.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= s.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            valid = (cont & 0xC0) == 0x80;
            // Each following byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
            c = (c << 6) | (cont & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are as invalid as broken bytes.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by sequence length. C0 80 decodes to 0, below the 0x80 that two
        // bytes must reach, and is refused.
        if (valid && (c < kSmallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)) valid = false;
        if (valid) {
            out.push_back(c);
            i += static_cast<std::size_t>(length);
        } else {
            // Only one byte is skipped, so that the valid text after a broken start survives: E3
            // 41 gives U+FFFD and then "A".
            out.push_back(kReplacement);
            ++i;
        }
    }
    return out;
}

// Encodes without checking: a surrogate or a value past 0x10FFFF must be kept out by the caller,
// as decodeUtf8 does.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

TextLayout TextLayout::make(std::string_view utf8, int pixelSize, int wrapWidth, FontSet& fonts) {
    TextLayout layout;
    layout.pixelSize = pixelSize;
    layout.lineHeight = static_cast<int>(std::lround(pixelSize * 1.3));
    // This layout has its sizes but no lines, so callers must check before taking the first one.
    if (!fonts.available() || pixelSize < 1) return layout;

    // Paragraph by paragraph: "\n" always starts a line, and inside a paragraph the lines begin
    // where the rules of Japanese print allow.
    std::vector<Glyph> paragraph;
    std::u32string characters;
    std::vector<int> advances;
    // The starts are the indices where the second and later lines begin, hence one more line than
    // starts: {3, 7} in 10 glyphs gives 0 to 3, 3 to 7 and 7 to 10. With no starts the whole
    // paragraph, even an empty one, is one line.
    auto finish = [&] {
        const auto starts = text::lineStarts(characters, advances, wrapWidth);
        std::size_t from = 0;
        for (std::size_t k = 0; k <= starts.size(); ++k) {
            const std::size_t to = k < starts.size() ? starts[k] : paragraph.size();
            layout.lines.push_back(lineOf(std::vector<Glyph>(paragraph.begin() + static_cast<std::ptrdiff_t>(from),
                                                             paragraph.begin() + static_cast<std::ptrdiff_t>(to))));
            from = to;
        }
        paragraph.clear();
        characters.clear();
        advances.clear();
    };
    const std::u32string text = decodeUtf8(utf8);
    for (char32_t c : text) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            finish();
            continue;
        }
        const int face = fonts.faceFor(c);
        // The three lists grow and are cleared together, because an index from the line breaker is
        // used to cut the glyphs.
        paragraph.push_back({c, face, advanceOf(fonts, face, c, pixelSize)});
        characters.push_back(c);
        advances.push_back(paragraph.back().advance);
    }
    // A text that ends with "\n" has no empty last line; an empty text has one.
    if (!paragraph.empty() || layout.lines.empty()) finish();
    return layout;
}

std::string TextLayout::textOf(const Line& line) {
    std::string text;
    for (const Run& run : line.runs) text += run.text;
    return text;
}

TextLayout::LineFit TextLayout::fitLine(std::string_view utf8, int pixelSize, int smallestPixelSize, int width, FontSet& fonts) {
    std::string flat(utf8);
    for (char& c : flat) {
        if (c == '\n') c = ' ';
    }
    // Keeps the smallest size between 1 and the wanted size, or 1 when the wanted size is lower
    // still; the clamp below needs its bounds in order.
    smallestPixelSize = std::max(1, std::min(smallestPixelSize, pixelSize));
    auto widthAt = [&](int size) {
        const TextLayout layout = make(flat, size, 0, fonts);
        return layout.lines.empty() ? 0 : layout.lines.front().width;
    };
    int size = std::max(pixelSize, smallestPixelSize);
    int measured = widthAt(size);
    if (measured > width && measured > 0) {
        // Widths grow about in step with the size: start from the proportional guess, then
        // step down where hinting rounds a size up.
        size = std::clamp(static_cast<int>(static_cast<long long>(size) * std::max(width, 0) / measured), smallestPixelSize, size);
        measured = widthAt(size);
        while (measured > width && size > smallestPixelSize) measured = widthAt(--size);
    }
    return {size, measured};
}

} // namespace eng::sdl
