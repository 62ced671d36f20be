/*
 * Maintains a tree of objects whose parents own their children through shared pointers, with
 * parentless objects moving through the world's root list. Activation runs down the tree to
 * components, while position and scale are worked out by recursing up it. Destroying only sets a
 * flag here, so destroyed children stay in the list and the lookups skip them. Changes are
 * reported to the world as either appearance or structure changes.
 */
#include "platform/Object.h"

#include "platform/World.h"
#include "platform/widgets/Canvas.h"

#include <algorithm>

namespace eng {

bool isAlive(const Object& object) { return !object.destroyed(); }

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setName(std::string name) {
    name_ = std::move(name);
    world_->appearanceChanged();
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_ || o->destroyed_) return false;
    }
    return true;
}

void Object::setActive(bool active) {
    if (active_ != active) world_->appearanceChanged();
    // A destroyed object still stores the flag, but none of its components are notified.
    if (active_ == active || destroyed_) {
        active_ = active;
        return;
    }
    // Under an inactive ancestor the effective state doesn't change, so no hooks run. The flag is
    // set before notifying, so hooks already read the new value.
    const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy();
    active_ = active;
    if (parentActive) notifyActivation(active);
}

void Object::notifyActivation(bool becameActive) {
    // By index, holding each component: a hook may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        const auto component = components_[i];
        if (component->removed_) continue;
        if (becameActive) {
            // The first activation goes through wake(); only later ones call onEnable().
            if (!component->awoken_) {
                world_->wake(*component);
            } else {
                world_->guardHook(*component, "onEnable", [&] { component->onEnable(); });
            }
        } else {
            component->stopAllRoutines();
        }
    }
    // Children whose own flag is off are unaffected.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        auto child = children_[i];
        if (child->active_ && !child->destroyed_) child->notifyActivation(becameActive);
    }
}

std::size_t Object::childCount() const {
    return static_cast<std::size_t>(std::count_if(children_.begin(), children_.end(), [](const auto& c) { return !c->destroyed_; }));
}

Object* Object::childAt(std::size_t index) const {
    // The index counts live children only: with a destroyed child followed by A and B, index 1
    // gives B.
    for (const auto& c : children_) {
        if (c->destroyed_) continue;
        if (index == 0) return c.get();
        --index;
    }
    return nullptr;
}

Object* Object::child(std::string_view name) const {
    for (const auto& c : children_) {
        if (!c->destroyed_ && c->name_ == name) return c.get();
    }
    return nullptr;
}

Object* Object::path(std::string_view slashSeparated) const {
    const Object* at = this;
    // "Panel/Image" finds Panel, then Image below it. A missing step ends the walk with null, and
    // an empty path yields this object.
    while (at != nullptr && !slashSeparated.empty()) {
        const std::size_t slash = slashSeparated.find('/');
        at = at->child(slashSeparated.substr(0, slash));
        slashSeparated = slash == std::string_view::npos ? std::string_view{} : slashSeparated.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

Object& Object::requireChild(std::string_view name) const {
    if (Object* c = child(name)) return *c;
    throw EngineError("object '" + fullPath() + "' has no child '" + std::string(name) + "'");
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) {
        if (!c->destroyed_) out.push_back(c.get());
    }
    return out;
}

std::string Object::fullPath() const {
    return parent_ == nullptr ? name_ : parent_->fullPath() + "/" + name_;
}

void Object::setParent(Object* newParent) {
    if (newParent == parent_) return;
    // A cycle would make upward walks such as fullPath() and position() endless, so the new
    // parent's whole chain is checked first, itself included.
    for (Object* p = newParent; p != nullptr; p = p->parent_) {
        if (p == this) throw EngineError("cannot place '" + name_ + "' under its own child");
    }
    // Holds the object while it is in neither list; erasing the old entry could otherwise free it.
    auto self = shared_from_this();
    auto& from = parent_ != nullptr ? parent_->children_ : world_->roots_;
    from.erase(std::remove(from.begin(), from.end(), self), from.end());
    parent_ = newParent;
    (newParent != nullptr ? newParent->children_ : world_->roots_).push_back(self);
    world_->structureChanged();
}

Vec3 Object::position() const {
    // A canvas is the origin of its own view, whatever its local position or parents.
    if (get<Canvas>() != nullptr || parent_ == nullptr) {
        return get<Canvas>() != nullptr ? Vec3{} : localPosition;
    }
    const Vec3 origin = parent_->position();
    const Vec3 scale = parent_->lossyScale();
    // With the parent at x 100 and scale 2, a local x of 10 gives 120.
    return {origin.x + localPosition.x * scale.x, origin.y + localPosition.y * scale.y, origin.z + localPosition.z * scale.z};
}

Vec3 Object::lossyScale() const {
    if (get<Canvas>() != nullptr) return {1, 1, 1};
    if (parent_ == nullptr) return localScale;
    const Vec3 p = parent_->lossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

void Object::attachComponent(std::shared_ptr<Component> component) {
    // Owner and list entry are set before registering, so the world receives an attached
    // component.
    component->object_ = this;
    components_.push_back(component);
    world_->structureChanged();
    world_->registerComponent(*component);
}

void Object::markDestroyed() {
    // The flag also ends repeated calls early, so a subtree already marked isn't walked again.
    if (destroyed_) return;
    destroyed_ = true;
    world_->structureChanged();
    for (const auto& c : components_) c->stopAllRoutines();
    for (const auto& child : children_) child->markDestroyed();
}

} // namespace eng
