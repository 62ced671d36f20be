#pragma once

#include "conversation/ChoicePresenter.h"

namespace seishun {

// The choice conversation: its lines, then two or three answers, each leading to the
// conversation of the same place in ChoisedConvName, filed by the choice button's folder rule.
// It hands out nothing, sets no flag and never leaves the scene; the follow-up decides.
class ChoiseConversation final : public ChoicePresenter {
public:
    explicit ChoiseConversation(const ConversationTemplate& conversation);

private:
    [[nodiscard]] std::string followUp(int answer) override;
};

} // namespace seishun
