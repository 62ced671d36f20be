#pragma once

#include "platform/Component.h"

#include <cstddef>
#include <deque>
#include <string>

namespace seishun {

// A line as the player read it: the name on its plate ("" for narration) and its text, the
// student's name and university already in place.
struct BacklogLine {
    std::string speaker;
    std::string text;
    friend bool operator==(const BacklogLine&, const BacklogLine&) = default;
};

// The lines read in this sitting, oldest first, for the history. It lives on the status box, so
// it spans every conversation of the run, and holds the latest kCapacity lines.
class Backlog final : public eng::Component {
public:
    static constexpr std::size_t kCapacity = 300;

    void add(std::string speaker, std::string text);
    [[nodiscard]] const std::deque<BacklogLine>& lines() const { return lines_; }

private:
    std::deque<BacklogLine> lines_;
};

} // namespace seishun
