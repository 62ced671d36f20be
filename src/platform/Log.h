#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The engine's log. Lines go to standard error (never standard output, which belongs to the
// scenario runner's prints) and are kept so that tests can look at what was reported.
class Log {
public:
    enum class Level { Info, Warning, Error };
    // Bytes of a message at most; longer ones (quoting outside input) are cut.
    static constexpr std::size_t kLongestLine = 4000;

    void info(std::string_view message) { write(Level::Info, message); }
    void warning(std::string_view message) { write(Level::Warning, message); }
    void error(std::string_view message) { write(Level::Error, message); }
    void write(Level level, std::string_view message);

    // Lines written so far (the most recent ones; older lines are dropped past a bound).
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    [[nodiscard]] bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

    // Tests silence the terminal while keeping the lines.
    void setEcho(bool echo) { echo_ = echo; }

private:
    static constexpr std::size_t kKeptLines = 2000;
    std::vector<std::string> lines_;
    bool echo_ = true;
};

} // namespace eng
