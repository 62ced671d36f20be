#include "platform/widgets/LinkLabel.h"

#include "platform/Object.h"
#include "platform/Text.h"

namespace eng {

namespace {
struct Piece {
    std::string text;
    std::string link;
};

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
    std::vector<Run> runs;
    const float width = object().size.x;
    const float lineHeight = fontSize * 1.3f;
    const float left = -object().size.x / 2;
    const float top = object().size.y / 2;
    float x = 0;
    int line = 0;
    for (const auto& piece : parse(text)) {
        Run run{"", piece.link, {left + x, top - (line + 1) * lineHeight, 0, lineHeight}};
        for (const auto& ch : text::characters(piece.text)) {
            if (ch == "\n" || x + fontSize > width + 0.01f) {
                if (!run.text.empty()) runs.push_back(run);
                x = 0;
                ++line;
                run = Run{"", piece.link, {left, top - (line + 1) * lineHeight, 0, lineHeight}};
                if (ch == "\n") continue;
            }
            const float advance = ch.size() == 1 ? fontSize * 0.5f : fontSize;
            run.text += ch;
            run.box.width += advance;
            x += advance;
        }
        if (!run.text.empty()) runs.push_back(run);
    }
    return runs;
}

std::optional<std::string> LinkLabel::linkAt(Vec2 localPoint) const {
    for (const auto& run : layout()) {
        if (!run.link.empty() && run.box.contains(localPoint)) return run.link;
    }
    return std::nullopt;
}

} // namespace eng
