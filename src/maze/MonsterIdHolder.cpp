/*
 * Keeps one number on the status box: reading answers 0 when the box or the component is absent,
 * while writing needs the box.
 */
#include "maze/MonsterIdHolder.h"

#include "state/Stores.h"
#include "platform/World.h"

namespace seishun {

int MonsterIdHolder::get(const eng::World& world) {
    const eng::Object* box = world.find(kStatusBoxName);
    const auto* holder = box != nullptr ? box->get<MonsterIdHolder>() : nullptr;
    return holder != nullptr ? holder->MonsterId : 0;
}

void MonsterIdHolder::set(eng::World& world, int kind) {
    eng::Object& box = world.require(kStatusBoxName);
    auto* holder = box.get<MonsterIdHolder>();
    // The first write adds the component; later writes reuse it.
    if (holder == nullptr) holder = &box.add<MonsterIdHolder>();
    holder->MonsterId = kind;
}

} // namespace seishun
