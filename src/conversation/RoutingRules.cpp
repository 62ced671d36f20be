/*
 * Reads flags and characters from the record for the routers without changing it: PlusFlagState()
 * and datingGirlfriends() both build the flag's name and look it up through stateOf(), while the
 * draw works on HumanList.
 */
#include "conversation/RoutingRules.h"

#include "conversation/EventTables.h"
#include "platform/Random.h"
#include "state/CharacterSlots.h"
#include "state/FlagStates.h"
#include "state/GameEnums.h"
#include "state/Mystatus.h"

namespace seishun::routing {

const std::string& stateOf(const Mystatus& record, std::string_view flag) {
    // Static because a reference to it is returned, which must stay valid after the call.
    static const std::string kNoState;
    const auto slot = record.slotOfFlag(flag);
    return slot ? record.FlagStateList[*slot] : kNoState;
}

std::string PlusFlagState(const Mystatus& record, std::string_view name) {
    const std::string& state = stateOf(record, std::string(name) + kFlagSuffix);
    return state == enumName(Bifurcation::Null) ? std::string() : state;
}

DatingGirlfriends datingGirlfriends(const Mystatus& record) {
    DatingGirlfriends dating;
    for (const auto girl : events::GirlFriends) {
        if (stateOf(record, std::string(girl) + kFlagSuffix) == kStateDating) {
            ++dating.count;
            dating.one = girl;
        }
    }
    return dating;
}

std::optional<std::size_t> drawCharacterSlot(const Mystatus& record, eng::Random& random) {
    // The last slot is never drawn.
    const int drawable = static_cast<int>(record.HumanList.size()) - 1;
    // Checked before drawing, because the loop below ends only on a named slot. An empty HumanList
    // makes drawable -1, so the check finds nobody and random.range() is not reached.
    bool anyone = false;
    for (int s = 0; s < drawable; ++s) anyone = anyone || record.HumanList[static_cast<std::size_t>(s)] != kNoCharacter;
    if (!anyone) return std::nullopt;
    std::size_t slot = 0;
    do {
        slot = static_cast<std::size_t>(random.range(0, drawable));
    } while (record.HumanList[slot] == kNoCharacter);
    return slot;
}

} // namespace seishun::routing
