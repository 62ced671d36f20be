#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

class World;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Start, Seconds, NextFrame, EndOfFrame } kind = Kind::Start;
    double resumeAt = 0;        // world time, for Seconds
    long long startFrame = 0;   // frame in which the wait began
};

// A timed routine: a C++20 coroutine that waits with `co_await seconds(t)`, `co_await nextFrame()`
// or `co_await endOfFrame()`. It is move-only and owns its coroutine frame; the component that
// started it keeps it, so destroying the component (with its object, or by a scene load) ends it
// and nothing ever resumes on a dead object.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        World* world = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    [[nodiscard]] bool done() const { return !handle_ || handle_.done(); }
    [[nodiscard]] Handle handle() const { return handle_; }

private:
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

namespace detail {
double worldTime(const World& world);
long long worldFrame(const World& world);
bool inEndOfFramePhase(const World& world);
} // namespace detail

// Awaitable: resume in the first later frame whose time is at least `duration` seconds after now.
struct SecondsWait {
    double duration;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait.kind = RoutineWait::Kind::Seconds;
        p.wait.resumeAt = detail::worldTime(*p.world) + duration;
        p.wait.startFrame = detail::worldFrame(*p.world);
    }
    void await_resume() const noexcept {}
};

// Awaitable: resume in the routine phase of the next frame.
struct NextFrameWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait.kind = RoutineWait::Kind::NextFrame;
        p.wait.startFrame = detail::worldFrame(*p.world);
    }
    void await_resume() const noexcept {}
};

// Awaitable: resume after this frame has been rendered (or the next frame's, when awaited there).
struct EndOfFrameWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait.kind = RoutineWait::Kind::EndOfFrame;
        // The frame whose end it waits for: startFrame is the earliest frame to resume in.
        p.wait.startFrame = detail::worldFrame(*p.world) + (detail::inEndOfFramePhase(*p.world) ? 1 : 0);
    }
    void await_resume() const noexcept {}
};

[[nodiscard]] inline SecondsWait seconds(double duration) { return SecondsWait{duration}; }
[[nodiscard]] inline NextFrameWait nextFrame() { return {}; }
[[nodiscard]] inline EndOfFrameWait endOfFrame() { return {}; }

} // namespace eng
