/*
 * Picks the scene that follows a girlfriend conversation and leaves in the record what that scene
 * needs. route() obeys the template's scene first; only Event goes on to the calendar, where a
 * dated event comes before a chance encounter, and an encounter with nobody becomes the next-day
 * movie. Flag states and the draw come from RoutingRules.
 */
#include "conversation/KanojoRouter.h"

#include "conversation/EventTables.h"
#include "conversation/RoutingRules.h"
#include "state/AnimationNames.h"
#include "state/Calendar.h"
#include "state/CharacterSlots.h"
#include "state/FlagStates.h"
#include "state/Mystatus.h"
#include "state/SceneNames.h"

namespace seishun {

namespace {
constexpr std::string_view kNone = kNoCharacter;  // also what the chance draw gives for nobody
} // namespace

KanojoRouter::KanojoRouter(Mystatus& record, eng::Random& random) : record_(record), random_(random) {}

std::string KanojoRouter::route(const Ended& ended) {
    if (ended.NextScene == NextBamen::NewConversation) record_.ConvName = std::string(ended.NextConv);
    // NewConversation returns here too, so it gets MovieName as well as the ConvName set above.
    if (ended.NextScene != NextBamen::Event) {
        record_.MovieName = std::string(kNextDayAnime);
        return std::string(enumName(ended.NextScene));
    }
    if (events::holds(calendar::GirlfriendStaticEventDay, record_.Date)) {
        datedEvent();
        return kConversationScene;
    }
    const std::string met = RandomChoose();
    if (met == kNone) {
        record_.MovieName = std::string(kNextDayAnime);
        return kMovieScene;
    }
    record_.ConvName = met;
    return kConversationScene;
}

void KanojoRouter::datedEvent() {
    const int date = record_.Date;
    record_.ConvName = calendar::datedEventName(date);
    // On a girlfriend date the day goes on with whoever is still dating after this conversation.
    if (!events::holds(calendar::StaticEventDayDate, date)) return;
    // The event's name must be stored first, since the suffix is appended to it; dating.one is
    // read only when the count is exactly 1.
    const auto dating = routing::datingGirlfriends(record_);
    record_.ConvName += dating.count == 1 ? dating.one : dating.count > 1 ? kManyGirlfriends : kNoGirlfriend;
}

std::string KanojoRouter::RandomChoose() {
    const auto slot = routing::drawCharacterSlot(record_, random_);
    if (!slot) return std::string(kNone);
    const std::string name = Nothing(record_.HumanList[*slot]);
    if (name == kNone) return name;
    // HumanList and humancountflag share the slot index. A stored count of 2 becomes 3 and stays
    // 3, even when the story turns out finished; with state "Dating" the result is the name
    // followed by "3Dating".
    const int count = ++record_.humancountflag[*slot];
    const std::string state = PlusFlagState(name);
    if (state == kStateFinished) return std::string(kNone);
    return name + std::to_string(count) + state;
}

std::string KanojoRouter::Nothing(std::string_view name) {
    return events::holds(events::GirlfriendNeverByChance, name) ? std::string(kNone) : std::string(name);
}

std::string KanojoRouter::PlusFlagState(std::string_view name) const { return routing::PlusFlagState(record_, name); }

} // namespace seishun
