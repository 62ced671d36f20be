#pragma once

#include "conversation/ConversationPresenter.h"
#include "conversation/ConversationTemplate.h"
#include "conversation/GirlfriendBlocks.h"
#include "state/GameEnums.h"

#include <string>
#include <vector>

namespace seishun {

// The girlfriend conversation: shown like the event conversation, but its script holds one block
// of lines for each of five girlfriends after the student's opening (GirlfriendBlocks.h). A
// block is shown only while its girlfriend is dating the student, and as it begins she leaves
// him ("Divorced"): so a student dating several girls loses each of them in turn. It hands out
// its own status changes (the week's pending changes stay for the next event conversation) and
// items, moves its story flag, routes the student on (KanojoRouter) and saves the record just
// before the scene changes.
class KanojoConv final : public ConversationPresenter, public EventSettings {
public:
    explicit KanojoConv(const ConversationTemplate& conversation);

    // Template fields: flagName, bifurcation, Item_List, NextScene, NextConv and the nine status
    // changes MAXHPUP ... EnglishUP, inherited from EventSettings. A girlfriend template has no
    // Kill_List and no Univ, so those stay empty and 浪人.

    // The nine status changes of this conversation and their labels, in this kind's slot order:
    // MAXHP, HP, MAXMENTAL, MENTAL, Japanese, Math, Science, Social, English.
    std::vector<float> StatusUPList;
    std::vector<std::string> StatusstringList;

    // The block layout, fixed: the student's opening and the five girlfriends' blocks.
    static constexpr int playernum = kStudentOpeningLines;
    static constexpr int Uenonum = kGirlfriendBlocks[0].lines;
    static constexpr int Nasunum = kGirlfriendBlocks[1].lines;
    static constexpr int Kamokawanum = kGirlfriendBlocks[2].lines;
    static constexpr int Uozunum = kGirlfriendBlocks[3].lines;
    static constexpr int Echizennum = kGirlfriendBlocks[4].lines;

    // Outcomes
    // At start-up: the template's nine values, in this kind's slot order.
    void StatusUPfunction();
    // After the last line, each returns the number of reward lines it appended (0: nothing to
    // report) and empties its own list. The maxima are not capped and nothing is rounded.
    int StatusUPstrings();
    int ItemGetstrings();
    // When the conversation ends: the template's story flag, nothing more.
    void FlagController();

    // Line skipping, at start-up and after every advance: a block whose girlfriend is not dating
    // is skipped (several in a row when they are), and a shown block ends her relationship as
    // it begins.
    void SerihuSkip();

private:
    void prepareStatusChanges() override { StatusUPfunction(); }
    void skipLines() override { SerihuSkip(); }
    [[nodiscard]] bool flashesOnStart() const override { return false; }
    void afterLines() override;
    void endBehaviour() override;

    bool routed_ = false;  // the end runs once, even when the scene it loads does not exist
};

} // namespace seishun
