#include "conversation/KanojoConv.h"

#include "conversation/EventOutcomes.h"
#include "conversation/KanojoRouter.h"
#include "flow/SaveFailureNotice.h"
#include "platform/World.h"
#include "state/DataSaver_Loader.h"
#include "state/FlagStates.h"
#include "state/Stores.h"

namespace seishun {

KanojoConv::KanojoConv(const ConversationTemplate& conversation)
    : ConversationPresenter(conversation), EventSettings(conversation) {}

void KanojoConv::StatusUPfunction() {
    StatusUPList = outcomes::templateChanges(*this, outcomes::kGirlfriendSlots);
    StatusstringList.clear();
    for (const auto& slot : outcomes::kGirlfriendSlots) StatusstringList.emplace_back(slot.label);
}

int KanojoConv::StatusUPstrings() {
    if (StatusUPList.size() != outcomes::kGirlfriendSlots.size()) return 0;
    const auto messages =
        outcomes::applyStatusChanges(record(), outcomes::kGirlfriendSlots, StatusUPList, StatusstringList,
                                     {.cap = outcomes::MaximaCap::None, .rounding = outcomes::Rounding::None});
    StatusUPList.clear();
    return appendRewardLines(messages);
}

int KanojoConv::ItemGetstrings() {
    if (Item_List.empty()) return 0;
    const auto messages = outcomes::receiveItems(record(), Item_List);
    Item_List.clear();
    return appendRewardLines(messages);
}

void KanojoConv::FlagController() { outcomes::setStoryFlag(record(), flagName, bifurcation); }

void KanojoConv::SerihuSkip() {
    Mystatus& status = record();
    // Each test sees the line as the one before left it, so one advance may pass several blocks.
    int blockStart = playernum;
    for (const auto& block : kGirlfriendBlocks) {
        if (messageNum == blockStart) {
            const auto slot = status.slotOfFlag(enumName(block.flag));
            if (slot && status.FlagStateList[*slot] == kStateDating) {
                status.FlagStateList[*slot] = std::string(kStateDivorced);
            } else {
                messageNum += block.lines;
            }
        }
        blockStart += block.lines;
    }
}

void KanojoConv::afterLines() {
    // Status changes first, then items: one kind of report at a time.
    if (StatusUPstrings() > 0) return;
    if (ItemGetstrings() > 0) return;
    isEndMessage = true;
}

void KanojoConv::endBehaviour() {
    if (routed_) return;
    routed_ = true;
    FlagController();

    eng::World& w = world();
    KanojoRouter router(record(), w.random());
    const std::string scene = router.route({.NextScene = NextScene, .NextConv = NextConv});
    // The break-up is kept even if the game is left right after it. A failed write is told: the
    // player tries again or goes on unsaved; the file on disk stays whole either way.
    saveOrTell(w, [&w, scene] { w.loadScene(scene); });
}

} // namespace seishun
