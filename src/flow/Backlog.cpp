/*
 * Once 300 lines are held, each new one pushes out the oldest.
 */
#include "flow/Backlog.h"

namespace seishun {

void Backlog::add(std::string speaker, std::string text) {
    if (lines_.size() == kCapacity) lines_.pop_front();
    lines_.push_back({std::move(speaker), std::move(text)});
}

} // namespace seishun
