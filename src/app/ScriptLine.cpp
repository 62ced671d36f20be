/*
 * Splits a scenario script line into words and reads the word forms that commands take. `parse`
 * fills three fields together: the raw text, the words with quotes and escapes resolved, and the
 * offset where each word ended, from which `rest` cuts raw text again. `count` and `key` check a
 * single word, `key` using `count` for its index. `setLine` works on the raw line without `parse`,
 * which would take JSON quotes for script quotes.
 */
#include "app/ScriptLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace app {

std::optional<ScriptLine> ScriptLine::parse(const std::string& text) {
    ScriptLine line;
    line.text_ = text;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size()) break;
        std::string word;
        // A quote opens a quoted word only at the word's start; inside a bare word it is an
        // ordinary character. The closing quote ends the word even with no space after it, and an
        // empty pair gives an empty word.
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

std::optional<int> ScriptLine::count(const std::string& word) {
    int value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // `ec` rejects an empty word and a number too large for int; `ptr` short of the end rejects
    // "12x".
    if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
    return value;
}

std::optional<ScriptLine::Key> ScriptLine::key(const std::string& word) {
    const auto open = word.find('[');
    if (open == std::string::npos) return Key{word, std::nullopt};
    if (word.back() != ']' || open == 0) return std::nullopt;
    // In "FlagStateList[7]" the bracket is at 13 of 16 characters, so 16 - 13 - 2 = 1 character is
    // read from 14.
    const auto index = count(word.substr(open + 1, word.size() - open - 2));
    if (!index) return std::nullopt;
    return Key{word.substr(0, open), static_cast<std::size_t>(*index)};
}

std::optional<ScriptLine::SetLine> ScriptLine::setLine(const std::string& text) {
    constexpr const char* kSpace = " \t";
    auto word = [&](std::size_t& at) {
        // npos becomes the text's length, so a missing word comes out empty and `at` stays in
        // range.
        const std::size_t begin = std::min(text.find_first_not_of(kSpace, at), text.size());
        at = std::min(text.find_first_of(kSpace, begin), text.size());
        return text.substr(begin, at - begin);
    };
    std::size_t at = 0;
    SetLine line{word(at), "", ""};
    if (line.command != "set" && line.command != "set-lifetime") return std::nullopt;
    line.key = word(at);
    const std::size_t begin = text.find_first_not_of(kSpace, at);
    const std::size_t end = text.find_last_not_of(kSpace);
    if (begin != std::string::npos) line.json = text.substr(begin, end - begin + 1);
    return line;
}

} // namespace app
