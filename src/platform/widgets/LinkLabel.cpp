/*
 * Splits the marked-up text into plain and link pieces, breaks them into lines and gives each run
 * a box. Hit-testing lays the text out afresh on each call, so it follows the current text, font
 * size and object size.
 */
#include "platform/widgets/LinkLabel.h"

#include "platform/LineBreaking.h"
#include "platform/Object.h"
#include "platform/Text.h"

namespace eng {

namespace {
struct Piece {
    std::string text;
    std::string link;
};

// A link lacking its closing quote or end tag stays plain text, markup included, through to the
// end.
std::vector<Piece> parse(const std::string& text) {
    std::vector<Piece> pieces;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find("<link=\"", pos);
        if (open == std::string::npos) {
            pieces.push_back({text.substr(pos), ""});
            break;
        }
        if (open > pos) pieces.push_back({text.substr(pos, open - pos), ""});
        // Both the opening <link=" and the closing </link> are 7 characters long, hence the 7s
        // below.
        const std::size_t targetEnd = text.find("\">", open + 7);
        const std::size_t close = targetEnd == std::string::npos ? std::string::npos : text.find("</link>", targetEnd);
        if (close == std::string::npos) {
            pieces.push_back({text.substr(open), ""});
            break;
        }
        pieces.push_back({text.substr(targetEnd + 2, close - targetEnd - 2), text.substr(open + 7, targetEnd - open - 7)});
        pos = close + 7;
    }
    return pieces;
}
} // namespace

std::vector<LinkLabel::Run> LinkLabel::layout() const {
    // Every character with the piece it belongs to and its advance (a half-width character takes
    // half a letter), in hundredths of a point for the line breaking.
    struct Character {
        std::string bytes;
        std::size_t piece;
        float advance;
    };
    const auto pieces = parse(text);
    std::vector<std::vector<Character>> paragraphs(1);
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        for (auto& ch : text::characters(pieces[p].text)) {
            if (ch == "\n") {
                paragraphs.emplace_back();
                continue;
            }
            const float advance = ch.size() == 1 ? fontSize * 0.5f : fontSize;
            paragraphs.back().push_back({std::move(ch), p, advance});
        }
    }
    constexpr float kUnits = 100;
    const float lineHeight = fontSize * 1.3f;
    const float left = -object().size.x / 2;
    const float top = object().size.y / 2;
    std::vector<Run> runs;
    int line = 0;
    for (const auto& paragraph : paragraphs) {
        std::u32string codes;
        std::vector<int> advances;
        for (const Character& c : paragraph) {
            codes.push_back(text::codePoint(c.bytes));
            advances.push_back(static_cast<int>(c.advance * kUnits));
        }
        // The extra 0.01 keeps a line that exactly fills the width from wrapping through rounding:
        // width 200 becomes about 20001 units, against 20 narrow characters of 1000 at size 20.
        const auto starts = text::lineStarts(codes, advances, static_cast<int>((object().size.x + 0.01f) * kUnits));
        std::size_t next = 0;
        float x = 0;
        for (std::size_t i = 0; i < paragraph.size(); ++i) {
            const bool newLine = next < starts.size() && starts[next] == i;
            if (newLine) {
                ++next;
                ++line;
                x = 0;
            }
            const Character& c = paragraph[i];
            // A run never spans two lines, so a wrapped link yields several runs with the same
            // target.
            if (runs.empty() || newLine || i == 0 || paragraph[i - 1].piece != c.piece) {
                // The box's y is its bottom edge: at size 20 in a label 100 high, the first line
                // runs from 24 up to 50.
                runs.push_back(Run{"", pieces[c.piece].link, {left + x, top - (line + 1) * lineHeight, 0, lineHeight}});
            }
            runs.back().text += c.bytes;
            runs.back().box.width += c.advance;
            x += c.advance;
        }
        // Advancing even after an empty paragraph makes a doubled line break show as a blank line.
        ++line;
    }
    return runs;
}

std::optional<std::string> LinkLabel::linkAt(Vec2 localPoint) const {
    for (const auto& run : layout()) {
        // A link with an empty target counts as plain text here.
        if (!run.link.empty() && run.box.contains(localPoint)) return run.link;
    }
    return std::nullopt;
}

} // namespace eng
