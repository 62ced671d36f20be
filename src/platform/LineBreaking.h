#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace eng::text {

// Line breaking by the rules of Japanese print, for every label that wraps. A line that would
// pass the width wraps before the character that does not fit (Japanese has no spaces, so any
// character may start a line), except that
//  - closing brackets and punctuation, small kana, the prolonged sound mark and the like never
//    begin a line (、。」』）ー ゃゅょっ … and their kin),
//  - opening brackets never end one (「『（ ...),
//  - the end mark "▼" never stands alone on a line, nor with only the space before it;
// where a break would break a rule, it moves back until it keeps them, taking characters down
// to the next line. Only where no break on the line keeps them (a line of nothing but closing
// marks) does the break stay where the width puts it.
[[nodiscard]] bool mayBeginLine(char32_t c);
[[nodiscard]] bool mayEndLine(char32_t c);

// The indexes at which lines after the first begin, for one paragraph (no "\n") whose
// characters have the given advances, in a box `width` wide (0 or less: no wrapping).
[[nodiscard]] std::vector<std::size_t> lineStarts(std::u32string_view paragraph, std::span<const int> advances, int width);

// The code point of one character in UTF-8 (as eng::text::characters splits a text); an invalid
// one reads as U+FFFD.
[[nodiscard]] char32_t codePoint(std::string_view character);

} // namespace eng::text
