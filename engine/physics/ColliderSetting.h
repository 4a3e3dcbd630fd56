#pragma once

#include <cstdint>

namespace gw {

// Counts the writes to the settings of every collider (its trigger flag, size, radius, mesh
// ...): the physics world compares the colliders' settings with what it built only in a step
// after some setting was written, instead of reading every collider in every step.
class ColliderEdits {
public:
    static uint64_t count() { return count_; }
    static void note() { ++count_; }

private:
    inline static uint64_t count_ = 0;
};

// One setting of a collider: it reads as its value, and each write is counted.
template <class T>
class ColliderSetting {
public:
    ColliderSetting() = default;
    ColliderSetting(const T& value) : value_(value) {}  // NOLINT: reads and writes as a T
    ColliderSetting(const ColliderSetting&) = default;
    ColliderSetting& operator=(const ColliderSetting& other) { return *this = other.value_; }
    ColliderSetting& operator=(const T& value) {
        value_ = value;
        ColliderEdits::note();
        return *this;
    }

    operator const T&() const { return value_; }  // NOLINT: reads as a T
    const T& get() const { return value_; }
    // For a fields() visitor, which may write through it: counted as a write.
    T& edit() {
        ColliderEdits::note();
        return value_;
    }

private:
    T value_{};
};

}  // namespace gw
