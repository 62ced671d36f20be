#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// One line of a scenario script: words split at white space, a word in double quotes may hold
// spaces (\" and \\ escape inside quotes). `rest(i)` is the raw text after the i-th word, for
// commands whose last argument is free text (the JSON of `set`).
class ScriptLine {
public:
    // Nothing when the quotes do not close.
    [[nodiscard]] static std::optional<ScriptLine> parse(const std::string& text);

    // A `set` or `set-lifetime` line: the command, the key word and the rest of the line as it
    // stands (its quotes are JSON's, not the script's). Nothing for any other line.
    struct SetLine {
        std::string command;
        std::string key;
        std::string json;
    };
    [[nodiscard]] static std::optional<SetLine> setLine(const std::string& text);

    // "FlagStateList[7]" gives ("FlagStateList", 7), "Date" gives ("Date", nothing); nothing
    // when the brackets are malformed.
    using Key = std::pair<std::string, std::optional<std::size_t>>;
    [[nodiscard]] static std::optional<Key> key(const std::string& word);

    // A whole word as a count from 0; nothing for anything else.
    [[nodiscard]] static std::optional<int> count(const std::string& word);

    [[nodiscard]] std::size_t size() const { return words_.size(); }
    [[nodiscard]] const std::string& operator[](std::size_t i) const { return words_[i]; }
    [[nodiscard]] std::string rest(std::size_t afterWord) const;

private:
    std::string text_;
    std::vector<std::string> words_;
    std::vector<std::size_t> ends_;  // byte offset just past each word
};

} // namespace app
