#pragma once

#include <memory>

namespace eng {

class Object;
bool isAlive(const Object& object);
bool isAliveComponent(const class Component& component);

// A weak handle to an object or a component. It reads as empty as soon as its target is
// destroyed (even before the memory goes at the end of the frame), so a field that refers to
// another object never dangles across a destroy or a scene load.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& target) : target_(target) {}
    template <class U>
    Ref(const Ref<U>& other) : target_(other.weak()) {}

    [[nodiscard]] T* get() const {
        auto locked = target_.lock();
        T* raw = locked.get();
        if (raw == nullptr || !alive(*raw)) {
            return nullptr;
        }
        return raw;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { target_.reset(); }
    [[nodiscard]] const std::weak_ptr<T>& weak() const { return target_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    static bool alive(const T& raw) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return isAlive(raw);
        } else {
            return isAliveComponent(raw);
        }
    }
    std::weak_ptr<T> target_;
};

} // namespace eng
