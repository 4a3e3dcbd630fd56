#pragma once

#include <memory>

namespace gw {

// Base of everything a scene holds (objects and components). An Object is live from creation
// until it is destroyed or its scene is unloaded; Ref<T> tells whether it still is.
class Object {
public:
    Object() : alive_(std::make_shared<bool>(true)) {}
    virtual ~Object() { *alive_ = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool isLive() const { return *alive_; }
    const std::shared_ptr<bool>& liveness() const { return alive_; }

protected:
    void markDead() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
};

// A weak handle to an Object. It never dangles: once the object is destroyed (or left behind
// by an unloaded scene) the handle reads as empty.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* o) { reset(o); }

    Object* object() const { return (alive_ && *alive_) ? ptr_ : nullptr; }
    explicit operator bool() const { return object() != nullptr; }
    void reset(Object* o = nullptr) {
        ptr_ = o;
        alive_ = o ? o->liveness() : nullptr;
    }
    // True when the handle was set but its object is gone.
    bool isStale() const { return ptr_ != nullptr && !(alive_ && *alive_); }

private:
    Object* ptr_ = nullptr;
    std::shared_ptr<bool> alive_;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(T* o) : RefBase(o) {}  // NOLINT: implicit on purpose, refs are assigned like pointers
    Ref& operator=(T* o) {
        reset(o);
        return *this;
    }

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    bool operator==(const T* o) const { return get() == o; }
};

}  // namespace gw
