/*
 * Gives each conversation kind its fixed name as a view of a string literal, valid for the whole
 * run.
 */
#include "conversation/ConversationTemplate.h"

namespace seishun {

std::string_view kindName(ConversationKind kind) {
    switch (kind) {
    case ConversationKind::SuperConversation:
        return "SuperConversation";
    case ConversationKind::KanojoConv:
        return "KanojoConv";
    case ConversationKind::ChoiseConversation:
        return "ChoiseConversation";
    case ConversationKind::ProbChoise:
        return "ProbChoise";
    }
    // A value that matches no case gets an empty name.
    return "";
}

} // namespace seishun
