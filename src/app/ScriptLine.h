#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// One line of a scenario script: words split at white space, a word in double quotes may hold
// spaces (\" and \\ escape inside quotes). `rest(i)` is the raw text after the i-th word, for
// commands whose last argument is free text (the JSON of `set`).
class ScriptLine {
public:
    // Nothing when the quotes do not close.
    [[nodiscard]] static std::optional<ScriptLine> parse(const std::string& text);

    [[nodiscard]] std::size_t size() const { return words_.size(); }
    [[nodiscard]] const std::string& operator[](std::size_t i) const { return words_[i]; }
    [[nodiscard]] std::string rest(std::size_t afterWord) const;

private:
    std::string text_;
    std::vector<std::string> words_;
    std::vector<std::size_t> ends_;  // byte offset just past each word
};

} // namespace app
