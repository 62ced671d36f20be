#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace seishun {

// A conversation the game's code can lead to by setting the record's ConvName. Each controller
// that sets one lists what it can set beside the code that sets it, and the content checker asks
// them all, so that a name added to the code cannot escape the check.
struct ConversationLead {
    std::string name;   // as ConvName holds it, before the selector files it
    std::string why;    // who leads there, for the checker's report
    std::string after;  // when not empty: led to only at the end of this conversation, if it exists
};
using ConversationLeads = std::vector<ConversationLead>;

// Conversations that more than one subsystem names.
// The closing conversation of a finished game; the ending rename leaves names beginning so.
inline constexpr std::string_view kEndingSave = "EndingSave";
// The end of the shut-in road: the transition leads to it, and it ends the game.
inline constexpr std::string_view kShutInEnding = "HikikomoriEnding";

} // namespace seishun
