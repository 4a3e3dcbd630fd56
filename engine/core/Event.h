#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace gw {

// A list of listeners, invoked in the order they were added. Like a multicast delegate:
// adding the same listener twice makes it run twice, and removing takes one copy away (the
// last added). Invoking walks a snapshot, so listeners may add or remove listeners safely;
// the change shows from the next invoke on.
template <class... Args>
class Event {
public:
    using ListenerId = int;

    ListenerId add(std::function<void(Args...)> fn) { return push(Key{}, std::move(fn)); }

    // A member function of an object: removable by naming the same pair again.
    template <class C>
    ListenerId add(C* obj, void (C::*method)(Args...)) {
        return push(keyOf(obj, method), [obj, method](Args... a) { (obj->*method)(a...); });
    }

    void remove(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->id == id) {
                listeners_.erase(it);
                return;
            }
    }

    template <class C>
    void remove(C* obj, void (C::*method)(Args...)) {
        const Key k = keyOf(obj, method);
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
            if (it->key == k) {
                listeners_.erase(std::next(it).base());
                return;
            }
    }

    // Removes every listener of one object (a component going away with its scene).
    void removeAll(const void* obj) {
        std::erase_if(listeners_, [obj](const Entry& e) { return e.key.obj == obj; });
    }

    void invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) e.fn(args...);
    }

    size_t size() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }
    void clear() { listeners_.clear(); }

private:
    struct Key {
        const void* obj = nullptr;
        std::array<char, 2 * sizeof(void*)> method{};
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        ListenerId id;
        Key key;
        std::function<void(Args...)> fn;
    };

    template <class C, class M>
    static Key keyOf(C* obj, M method) {
        static_assert(sizeof(M) <= 2 * sizeof(void*));
        Key k;
        k.obj = obj;
        std::memcpy(k.method.data(), &method, sizeof(M));
        return k;
    }

    ListenerId push(Key k, std::function<void(Args...)> fn) {
        listeners_.push_back({nextId_, k, std::move(fn)});
        return nextId_++;
    }

    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace gw
