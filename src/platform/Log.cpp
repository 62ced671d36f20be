/*
 * Turns each message into one tagged line, echoes it to standard error unless echo is off, and
 * appends it to the kept lines that contains() searches.
 */
#include "platform/Log.h"

#include "platform/Text.h"

#include <cstdio>

namespace eng {

void Log::write(Level level, std::string_view message) {
    const char* tag = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
    // Lines that quote outside input (names from save files, template texts) stay readable.
    std::string line = std::string("[") + tag + "] " + text::clipped(message, kLongestLine);
    if (echo_) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    // Dropping the oldest 1000 lines at once when 2000 are held means the vector's front is
    // shifted once per 1000 writes.
    if (lines_.size() >= kKeptLines) {
        lines_.erase(lines_.begin(), lines_.begin() + kKeptLines / 2);
    }
    lines_.push_back(std::move(line));
}

bool Log::contains(std::string_view fragment) const {
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace eng
