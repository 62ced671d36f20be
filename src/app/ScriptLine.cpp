#include "app/ScriptLine.h"

#include <cctype>

namespace app {

std::optional<ScriptLine> ScriptLine::parse(const std::string& text) {
    ScriptLine line;
    line.text_ = text;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size()) break;
        std::string word;
        if (text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
                    word += text[i + 1];
                    i += 2;
                } else if (text[i] == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    word += text[i++];
                }
            }
            if (!closed) return std::nullopt;
        } else {
            while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) word += text[i++];
        }
        line.words_.push_back(std::move(word));
        line.ends_.push_back(i);
    }
    return line;
}

std::string ScriptLine::rest(std::size_t afterWord) const {
    if (afterWord >= ends_.size()) return {};
    std::size_t start = ends_[afterWord];
    while (start < text_.size() && std::isspace(static_cast<unsigned char>(text_[start]))) ++start;
    std::size_t end = text_.size();
    while (end > start && std::isspace(static_cast<unsigned char>(text_[end - 1]))) --end;
    return text_.substr(start, end - start);
}

} // namespace app
