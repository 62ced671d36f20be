/*
 * Starts, cancels and counts a component's routines, and marks the component for removal. It only
 * sets flags and tells the world, which does the resuming. object_ is null until the component is
 * attached, so a derived constructor must not call these methods.
 */
#include "platform/Component.h"

#include "platform/Object.h"
#include "platform/TypeName.h"
#include "platform/World.h"

namespace eng {

bool isAliveComponent(const Component& component) {
    return !component.removed() && !component.object().destroyed();
}

Component::~Component() = default;

World& Component::world() const { return object_->world(); }

std::string Component::typeName() const { return demangledName(typeid(*this)); }

void Component::startRoutine(Routine routine) {
    if (routine.done()) return;
    if (removed_ || object_->destroyed()) return;
    auto slot = std::make_unique<RoutineSlot>();
    slot->routine = std::move(routine);
    // The promise needs its world before the first resume below.
    slot->routine.handle().promise().world = &world();
    routines_.push_back(std::move(slot));
    world().listRoutineOwner(*this);
    // A routine runs at once up to its first wait, as the caller expects.
    world().resumeRoutine(*this, routines_.size() - 1);
}

void Component::stopAllRoutines() {
    // Slots are only marked, not erased, so a routine may call this while it is itself running.
    for (auto& slot : routines_) slot->cancelled = true;
}

std::size_t Component::runningRoutines() const {
    std::size_t n = 0;
    for (const auto& slot : routines_) {
        if (!slot->cancelled && !slot->routine.done()) ++n;
    }
    return n;
}

void Component::removeSelf() {
    removed_ = true;
    stopAllRoutines();
    world().componentsRemoved_ = true;
    world().structureChanged();
}

} // namespace eng
