/*
 * Picks an answer's follow-up by using the answer number as an index into ChoisedConvName.
 */
#include "conversation/ChoiseConversation.h"

#include "platform/EngineError.h"

namespace seishun {

ChoiseConversation::ChoiseConversation(const ConversationTemplate& conversation)
    : ChoicePresenter(conversation, FolderRule::ChoiceButton) {}

std::string ChoiseConversation::followUp(int answer) {
    // The buttons are counted from ChoiseText, so this list can be shorter and is checked
    // separately.
    if (answer < 0 || static_cast<std::size_t>(answer) >= ChoisedConvName.size()) {
        throw eng::EngineError(conversationName() + " names no conversation for answer " + std::to_string(answer));
    }
    return ChoisedConvName[static_cast<std::size_t>(answer)];
}

} // namespace seishun
