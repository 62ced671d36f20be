#include "platform/LineBreaking.h"

namespace eng::text {

namespace {

// Characters that may not begin a line: closing brackets and quotes, punctuation, small kana,
// iteration and prolonged sound marks, leaders and the wave dash.
constexpr std::u32string_view kNoLineStart =
    U"、。，．,.・：；？！?!‼⁇⁈⁉）)」』】〕〉》］]｝}〙〗〟’”"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"ーゝゞヽヾ々〻…‥～〜‐゠–";
// Characters that may not end a line: opening brackets and quotes.
constexpr std::u32string_view kNoLineEnd = U"（(「『【〔〈《［[｛{〘〖〝‘“";

constexpr char32_t kEndMark = U'▼';
constexpr char32_t kIdeographicSpace = U'\u3000';

// A line may not begin at `i`: a character that never begins one, the end mark, or the space
// that stands before the end mark.
bool noBreakBefore(std::u32string_view text, std::size_t i) {
    const char32_t c = text[i];
    if (!mayBeginLine(c) || c == kEndMark) return true;
    if (c == kIdeographicSpace && i + 1 < text.size() && text[i + 1] == kEndMark) return true;
    return !mayEndLine(text[i - 1]);
}

} // namespace

char32_t codePoint(std::string_view s) {
    constexpr char32_t kReplacement = 0xFFFD;
    if (s.empty()) return kReplacement;
    const auto b = static_cast<unsigned char>(s[0]);
    const std::size_t length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || s.size() != length) return kReplacement;
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
    return c;
}

bool mayBeginLine(char32_t c) { return kNoLineStart.find(c) == std::u32string_view::npos; }
bool mayEndLine(char32_t c) { return kNoLineEnd.find(c) == std::u32string_view::npos; }

std::vector<std::size_t> lineStarts(std::u32string_view text, std::span<const int> advances, int width) {
    std::vector<std::size_t> starts;
    if (width <= 0) return starts;
    std::size_t lineStart = 0;
    int used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int advance = i < advances.size() ? advances[i] : 0;
        if (i > lineStart && used + advance > width) {
            std::size_t at = i;
            while (at > lineStart + 1 && noBreakBefore(text, at)) --at;
            if (noBreakBefore(text, at)) at = i;  // no break on this line keeps the rules
            starts.push_back(at);
            lineStart = at;
            used = 0;
            for (std::size_t k = at; k < i; ++k) used += k < advances.size() ? advances[k] : 0;
        }
        used += advance;
    }
    return starts;
}

} // namespace eng::text
