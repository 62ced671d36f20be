#pragma once

#include "platform/Component.h"
#include "platform/EngineError.h"
#include "platform/Geometry.h"
#include "platform/Ref.h"
#include "platform/TypeName.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace eng {

class World;

namespace detail {
// One address per component class: what a component of a final class is, told by a pointer
// compare (a type_info compare of two different classes costs a string compare).
template <class T>
inline constexpr char kComponentType = 0;
} // namespace detail

// A named node of the object tree. It owns its children and components and has a transform:
// local position and scale relative to its parent, and a rectangle size (pivot in the middle).
// Interface canvases use the 800 x 450 reference view with the origin at the centre and y up.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Identity
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name);
    [[nodiscard]] World& world() const { return *world_; }
    [[nodiscard]] bool destroyed() const { return destroyed_; }

    // Activity
    [[nodiscard]] bool activeSelf() const { return active_; }
    [[nodiscard]] bool activeInHierarchy() const;
    void setActive(bool active);

    // Tree
    [[nodiscard]] Object* parent() const { return parent_; }
    [[nodiscard]] std::size_t childCount() const;
    [[nodiscard]] Object* childAt(std::size_t index) const;             // live children only
    [[nodiscard]] Object* child(std::string_view name) const;           // active or not
    [[nodiscard]] Object* path(std::string_view slashSeparated) const;  // "Panel/Image"
    [[nodiscard]] Object& requireChild(std::string_view name) const;
    [[nodiscard]] std::vector<Object*> children() const;                // live children, in order
    [[nodiscard]] std::string fullPath() const;
    void setParent(Object* newParent);

    // Transform
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    Vec2 size{100, 100};
    // Position in the reference view of the nearest canvas (or in world units outside one).
    [[nodiscard]] Vec3 position() const;
    [[nodiscard]] Vec3 lossyScale() const;

    // Survives scene loads (root objects only).
    void markPersistent() { persistent_ = true; }
    [[nodiscard]] bool persistent() const { return persistent_; }

    // Components
    template <class T, class... Args>
    T& add(Args&&... args);
    template <class T>
    [[nodiscard]] T* get() const;
    template <class T>
    [[nodiscard]] T& require() const;
    template <class T>
    [[nodiscard]] T* getInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> getAll() const;
    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    [[nodiscard]] Ref<Object> ref() { return Ref<Object>(shared_from_this()); }

private:
    friend class World;
    friend class Component;
    void attachComponent(std::shared_ptr<Component> component);
    template <class T>
    static T* componentAs(Component* c);
    void markDestroyed();
    void notifyActivation(bool becameActive);

    World* world_;
    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

template <class T, class... Args>
T& Object::add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& raw = *component;
    component->exactType_ = &detail::kComponentType<T>;
    attachComponent(std::move(component));
    return raw;
}

// A component of a final class is that class exactly: the class it was made as is compared
// directly, which costs far less than a cast that searches the class graph (this is asked of
// every object in every frame's input and layout passes).
template <class T>
T* Object::componentAs(Component* c) {
    if constexpr (std::is_final_v<T>) {
        return c->exactType_ == &detail::kComponentType<T> ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

template <class T>
T* Object::get() const {
    for (const auto& c : components_) {
        if (c->removed_) continue;
        if (auto* typed = componentAs<T>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
T& Object::require() const {
    if (T* c = get<T>()) return *c;
    throw EngineError("object '" + fullPath() + "' has no component " + typeid(T).name());
}

template <class T>
T* Object::getInChildren(bool includeInactive) const {
    if (T* own = get<T>()) return own;
    for (const auto& c : children_) {
        if (c->destroyed_ || (!includeInactive && !c->active_)) continue;
        if (T* found = c->getInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::getAll() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->removed_) continue;
        if (auto* typed = componentAs<T>(c.get())) out.push_back(typed);
    }
    return out;
}

} // namespace eng
