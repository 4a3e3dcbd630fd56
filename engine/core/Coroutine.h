#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace gw {

// What a suspended timed sequence waits for.
struct Wait {
    enum class Kind {
        NextFrame,    // resume in the next frame's sequence step
        GameSeconds,  // until game time (scaled, frozen at time scale 0) reaches `until`
        RealSeconds,  // until unscaled time reaches `until`
        EndOfFrame,   // at the end of this frame
        Until,        // once `condition` holds, checked each frame
        Child,        // run `child` to its end first
    };
    Kind kind = Kind::NextFrame;
    double until = 0.0;  // for GameSeconds and RealSeconds: a point on that clock
    double seconds = 0.0;  // for GameSeconds and RealSeconds: the length asked for
    std::function<bool()> condition;
    std::coroutine_handle<> child;
};

// A timed sequence owned by a component (see Component::startCoroutine). Written as a C++20
// coroutine: `co_await WaitForSeconds(2); act();` reads as "wait 2 s, then act".
class Coroutine {
public:
    struct promise_type {
        Wait wait;
        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // The game's code throws nothing; an escaping exception is a bug worth stopping for.
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : h_(h) {}
    Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Coroutine() { destroy(); }

    Handle handle() const { return h_; }
    bool valid() const { return static_cast<bool>(h_); }

    // `co_await other()` runs another sequence to its end inside this one.
    auto operator co_await() & noexcept;
    auto operator co_await() && noexcept;

private:
    void destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
struct ChildAwaiter {
    Coroutine::Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    void await_suspend(Coroutine::Handle h) {
        h.promise().wait = Wait{Wait::Kind::Child, 0.0, 0.0, {}, child};
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline auto Coroutine::operator co_await() & noexcept { return detail::ChildAwaiter{h_}; }
inline auto Coroutine::operator co_await() && noexcept { return detail::ChildAwaiter{h_}; }

// Seconds of game time: frozen while the time scale is 0.
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {Wait{Wait::Kind::GameSeconds, 0.0, seconds, {}, {}}};
}
// Seconds of real (unscaled) time: runs on during a pause.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {Wait{Wait::Kind::RealSeconds, 0.0, seconds, {}, {}}};
}
inline detail::WaitAwaiter WaitForEndOfFrame() { return {Wait{Wait::Kind::EndOfFrame, 0, 0, {}, {}}}; }
inline detail::WaitAwaiter NextFrame() { return {Wait{Wait::Kind::NextFrame, 0, 0, {}, {}}}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {Wait{Wait::Kind::Until, 0, 0, std::move(condition), {}}};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

}  // namespace gw
