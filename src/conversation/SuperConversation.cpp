/*
 * Collects the status changes of an event conversation at start-up, reports its outcomes as extra
 * lines after the script, and then sends the student on. afterLines() has the status list applied
 * and reported before items and moves; each list is emptied as it is reported, and that is how the
 * sequence advances to the end. endBehaviour() then settles the flag before it routes, as both
 * work on the same record.
 */
#include "conversation/SuperConversation.h"

#include "conversation/ConversationNames.h"
#include "conversation/ConversationTemplate.h"
#include "conversation/ConversationTemplateLoader.h"
#include "conversation/EventOutcomes.h"
#include "conversation/EventRouter.h"
#include "flow/AudioTry.h"
#include "flow/StatusBox.h"
#include "flow/WaitFlasher.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "state/BiggestSave.h"
#include "state/Calendar.h"
#include "state/DataSaver_Loader.h"

namespace seishun {

namespace {

constexpr std::string_view kMoveLearnedOpen = "必殺技「";
constexpr std::string_view kMoveLearnedClose = "」を覚えた";

// Characters' episodes stop being counted for names the dated events begin with.
constexpr std::string_view kDatedEventHead = "Sta";

} // namespace

SuperConversation::SuperConversation(const ConversationTemplate& conversation)
    : ConversationPresenter(conversation), EventSettings(conversation) {}

void SuperConversation::StatusUPfunction() {
    Mystatus& status = record();
    // Before the summer tournament's day ends, the club's spirit lifts the student's MENTAL.
    if (NextScene == NextBamen::Movie && status.Date == calendar::KoshienMentalDay) {
        // A baseballcount of 3 adds 6. This has to come before the loop below, which takes the
        // pending amounts and sets them to zero.
        status.DELTAMENTAL += 2 * static_cast<float>(status.baseballcount);
    }
    StatusUPList.clear();
    StatusstringList.clear();
    for (const auto& slot : outcomes::kEventSlots) {
        // A pending change replaces the template's value and is not added to it: pending 5 with a
        // template value of 3 gives 5. Clearing it through the reference changes the record, so a
        // second run would find only template values.
        float& pending = status.*slot.pending;
        if (pending != 0) {
            StatusUPList.push_back(pending);
            pending = 0;
        } else {
            StatusUPList.push_back(this->*slot.change);
        }
    }
    for (const auto& slot : outcomes::kEventSlots) StatusstringList.emplace_back(slot.label);
}

int SuperConversation::StatusUPstrings() {
    // The list is empty once reported, so a later call stops here and afterLines() can go on to
    // the items.
    if (StatusUPList.size() != outcomes::kEventSlots.size()) return 0;
    const auto messages = outcomes::applyStatusChanges(record(), outcomes::kEventSlots, StatusUPList, StatusstringList, {});
    StatusUPList.clear();
    return appendRewardLines(messages);
}

int SuperConversation::ItemGetstrings() {
    if (Item_List.empty()) return 0;
    const auto messages = outcomes::receiveItems(record(), Item_List);
    Item_List.clear();
    return appendRewardLines(messages);
}

int SuperConversation::KillGetstrings() {
    if (Kill_List.empty()) return 0;
    Mystatus& status = record();
    std::vector<std::string> messages;
    for (const Kills move : Kill_List) {
        // The record and the battle know this move with a hyphen.
        const std::string name(move == Kills::Subjunctive_mood ? kSubjunctiveMoodText : enumName(move));
        messages.push_back(std::string(kMoveLearnedOpen) + name + std::string(kMoveLearnedClose));
        status.KillList.push_back(name);
    }
    Kill_List.clear();
    return appendRewardLines(messages);
}

// Reports at most one kind per call. With status changes and items but no moves, the first call
// appends the status lines, the second the item lines, and the third sets isEndMessage.
void SuperConversation::afterLines() {
    // Status changes first, then items, then special moves: one kind of report at a time.
    if (StatusUPstrings() > 0) return;
    if (ItemGetstrings() > 0) return;
    if (KillGetstrings() > 0) return;
    isEndMessage = true;
}

void SuperConversation::FlagController() {
    Mystatus& status = record();
    outcomes::setStoryFlag(status, flagName, bifurcation);

    // Whether the character's next episode comes by chance: its template must lead to "Movie".
    const std::string character = ConversationNames::stem(conversationName(), StemDigits::ZeroToSeven);
    const auto slot = status.slotOfCharacter(character);
    // Names without a slot, kNoCharacter and dated events leave here, before a template is loaded,
    // and NextRandomCheck stays as it was.
    if (!slot || character == kNoCharacter || eng::text::startsWith(character, kDatedEventHead)) return;
    const std::string next = ConversationNames::nextEpisodeName(character, status.humancountflag[*slot], bifurcation);
    const std::string path = ConversationNames::templatePath(character, next);
    const ConversationTemplateLoader loader(world().assets());
    const auto loaded = loader.load(path);
    if (loaded.outcome == ConversationTemplateLoader::Outcome::Broken ||
        loaded.outcome == ConversationTemplateLoader::Outcome::Refused) {
        world().log().error(ConversationTemplateLoader::describe(path, loaded));
    }
    // Written either way, so an earlier true is cleared when the template did not load or leads
    // elsewhere. A girlfriend conversation gives false even if its scene is Movie.
    status.NextRandomCheck[*slot] = loaded.conversation && loaded.conversation->kind != ConversationKind::KanojoConv &&
                                    loaded.conversation->NextScene == NextBamen::Movie;
}

void SuperConversation::endBehaviour() {
    if (routed_) return;
    routed_ = true;
    FlagController();

    eng::World& w = world();
    // The records store is looked up only if the router asks for the list's size. The lambda
    // refers to a local of this function, so the router must not outlive it.
    EventRouter router(record(), w.random(), [this, &w] {
        bigsave = eng::refTo(recordsStore(w));
        return bigsave->BigData.ZezirizusList.size();
    });
    const std::string name = conversationName();
    const auto decision = router.route({.name = name, .NextScene = NextScene, .NextConv = NextConv, .Univ = Univ});
    if (decision.battleMusic) {
        Audio = eng::refTo(musicPlayer(w));
        Audio->BattleSoundPlay();
    }
    if (decision.waitFlash) {
        wait = eng::refTo(flasher(w));
        startRoutine(wait->Wait());
    }
    w.loadScene(decision.scene);
}

} // namespace seishun
