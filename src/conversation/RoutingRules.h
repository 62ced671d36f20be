#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Random;
}

namespace seishun {

class Mystatus;

// The rules that the event and the girlfriend conversations' routings share: the flag states
// they read, who of the girlfriends is dating, and the draw of a character for a chance
// encounter.
namespace routing {

// The state of a flag ("UenoFlag"), or "" when the record has no such flag.
[[nodiscard]] const std::string& stateOf(const Mystatus& record, std::string_view flag);

// The state of name + "Flag", or "" when it is "Null" or there is no such flag.
[[nodiscard]] std::string PlusFlagState(const Mystatus& record, std::string_view name);

// The girlfriends (in their list's order) whose flag is "Dating": how many, and the last one
// found, which is the only one when there is exactly one.
struct DatingGirlfriends {
    std::size_t count = 0;
    std::string_view one;
};
[[nodiscard]] DatingGirlfriends datingGirlfriends(const Mystatus& record);

// A character slot drawn uniformly from all but the last slot, again until it names somebody.
// Nothing when no drawable slot names anybody (an edited save), instead of drawing for ever.
[[nodiscard]] std::optional<std::size_t> drawCharacterSlot(const Mystatus& record, eng::Random& random);

} // namespace routing

} // namespace seishun
