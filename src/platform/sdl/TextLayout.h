#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng::sdl {

class FontSet;

// Text broken into lines for a box: "\n" starts a line, and a line that would pass the width
// wraps by the rules of Japanese print (eng::text::lineStarts: closing punctuation and small
// kana never start a line, opening brackets never end one, the end mark never stands alone).
// Each line is a list of runs, each drawn with one font of the set.
struct TextLayout {
    struct Run {
        int face = 0;
        std::string text;  // valid UTF-8
        int width = 0;     // in pixels, by glyph advances
    };
    struct Line {
        std::vector<Run> runs;
        int width = 0;
    };

    std::vector<Line> lines;
    int pixelSize = 0;
    int lineHeight = 0;  // lines are 1.3 em apart, as the engine's rich-text labels lay them out

    // `wrapWidth` in pixels; 0 or less does not wrap.
    [[nodiscard]] static TextLayout make(std::string_view utf8, int pixelSize, int wrapWidth, FontSet& fonts);

    // The line's text, without the runs (tests and logs).
    [[nodiscard]] static std::string textOf(const Line& line);

    // Text kept on one line within `width`: the largest size from `pixelSize` down to
    // `smallestPixelSize` at which it fits (the smallest when none does), and its width there.
    // Line breaks count as spaces.
    struct LineFit {
        int pixelSize = 0;
        int width = 0;
    };
    [[nodiscard]] static LineFit fitLine(std::string_view utf8, int pixelSize, int smallestPixelSize, int width, FontSet& fonts);
};

// Code points of UTF-8 text; an invalid byte reads as U+FFFD.
[[nodiscard]] std::u32string decodeUtf8(std::string_view utf8);
void appendUtf8(std::string& out, char32_t c);

} // namespace eng::sdl
