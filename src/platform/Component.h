#pragma once

#include "platform/Ref.h"
#include "platform/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Object;
class World;

// Base of every behaviour and widget attached to an object.
//
// Hooks, in the order the world calls them:
//  - awake():    once, when the object that carries the component is first active after the
//                component was added (after the whole scene or template it belongs to exists);
//  - onEnable(): right after awake(), and each time the object becomes active again;
//  - start():    once, in the update phase of the frame after awake(), before the first update();
//  - update():   once per frame while the object is active.
// A routine started here is owned by this component and ends when the component goes; it is
// also stopped when the object is deactivated.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Hooks
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}

    // Where the component sits
    [[nodiscard]] Object& object() const { return *object_; }
    [[nodiscard]] World& world() const;
    [[nodiscard]] std::string typeName() const;

    // Routines
    void startRoutine(Routine routine);
    void stopAllRoutines();
    [[nodiscard]] std::size_t runningRoutines() const;

    // Removes the component from its object at the end of the frame.
    void removeSelf();

    [[nodiscard]] bool removed() const { return removed_; }

protected:
    Component() = default;

private:
    friend class Object;
    friend class World;

    struct RoutineSlot {
        Routine routine;
        bool cancelled = false;
        bool running = false;
    };

    Object* object_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool removed_ = false;
    long long awakeFrame_ = 0;
    bool routineOwner_ = false;  // in the world's list of components with routines
    std::uint64_t made_ = 0;     // the order of creation in its world
    const char* exactType_ = nullptr;  // the class it was made as (Object::add)
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
};

template <class T>
Ref<T> refTo(T& component) {
    return Ref<T>(std::static_pointer_cast<T>(component.shared_from_this()));
}

} // namespace eng
