#pragma once

#include "platform/Component.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace seishun {

inline constexpr const char* kReadLinesFile = "/read.json";

// Which lines of which conversations the player has read, in any game: a file of its own in the
// data folder, {"Kiryu2":[0,1,2],...} (line numbers of the conversation's script, reward lines
// after them), so that skipping can tell read lines from new ones. It is never one of the game's
// records. A missing file is an empty one; a broken one is ignored with a log line and replaced
// by the next write. Changes are written at once, then at most once a second while reading goes
// on, each write replacing the file atomically.
class ReadLines final : public eng::Component {
public:
    static constexpr double kWriteInterval = 1.0;

    void awake() override;
    void update() override;

    [[nodiscard]] bool wasRead(std::string_view conversation, int line) const;
    void markRead(std::string_view conversation, int line);
    // Writes the file now if anything changed since the last write; false when that failed.
    bool flush();

    // The file's text for these lines, and the lines of a file's text (nothing: broken, with the
    // fault).
    using Lines = std::map<std::string, std::set<int>, std::less<>>;
    [[nodiscard]] static std::string write(const Lines& lines);
    [[nodiscard]] static bool read(std::string_view text, Lines& lines, std::string& fault);

private:
    Lines read_;
    // Each conversation's part of the file ("Kiryu2":[0,1,2]), kept as it is written: the file is
    // written again every second while reading goes on and grows with every line read.
    std::map<std::string, std::string, std::less<>> entries_;
    bool dirty_ = false;
    double lastWrite_ = -kWriteInterval;
};

} // namespace seishun
