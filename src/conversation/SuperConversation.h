#pragma once

#include "conversation/ConversationPresenter.h"
#include "conversation/ConversationTemplate.h"
#include "state/GameEnums.h"

#include <string>
#include <vector>

namespace seishun {

class AudioTry;
class BiggestSave;
class WaitFlasher;

// The event conversation: study and club follow-ups, dated events, character episodes, endings.
// Besides showing its lines it applies the week's pending changes and its own status changes,
// hands out items and special moves, reporting each as extra lines; when it ends it moves its
// story flag, decides whether the character's next episode comes by chance, and routes the
// student on (EventRouter) to exactly one scene. It changes the record in memory only.
class SuperConversation final : public ConversationPresenter, public EventSettings {
public:
    explicit SuperConversation(const ConversationTemplate& conversation);

    // Template fields: flagName, bifurcation, Item_List, Kill_List, NextScene, NextConv, Univ and
    // the nine status changes MAXHPUP ... EnglishUP, inherited from EventSettings.

    // The nine status changes of this conversation and their labels, in slot order: MAXHP, HP,
    // MAXMENTAL, MENTAL, Japanese, Math, English, Science, Social.
    std::vector<float> StatusUPList;
    std::vector<std::string> StatusstringList;

    // Outcomes
    // At start-up: each slot takes the week's pending change (clearing it) or else the
    // template's value.
    void StatusUPfunction();
    // After the last line, each returns the number of reward lines it appended (0: nothing to
    // report) and empties its own list, so each reports once.
    int StatusUPstrings();
    int ItemGetstrings();
    int KillGetstrings();
    // When the conversation ends: the story flag, then the next-conversation check.
    void FlagController();

private:
    void prepareStatusChanges() override { StatusUPfunction(); }
    void afterLines() override;
    void endBehaviour() override;

    eng::Ref<BiggestSave> bigsave;
    eng::Ref<WaitFlasher> wait;
    eng::Ref<AudioTry> Audio;
    bool routed_ = false;  // the end runs once, even when the scene it loads does not exist
};

} // namespace seishun
