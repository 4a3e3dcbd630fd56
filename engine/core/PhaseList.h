#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gw {

class Component;

// The components that take part in one per-frame phase (fixed update, update or late update)
// and are live: enabled, their object active in the hierarchy. Kept in the order the
// components were made, which is the order the phase calls them in, and changed as components
// go live or stop, never by walking the scene.
//
// A change made while the list is being walked keeps the walk's place: a component that goes
// live ahead of the walk is reached in it, one behind it waits for the next walk, and one that
// stops is skipped. A stopped entry leaves a hole, closed when no walk is under way.
class PhaseList {
public:
    void add(Component* c, uint64_t order);
    void remove(uint64_t order);

    // Calls `call(component)` for each entry in order.
    template <class F>
    void walk(F&& call);

    // Live entries.
    size_t size() const { return entries_.size() - holes_; }
    // Closes the holes (none while a walk is under way).
    void compact();

private:
    struct Entry {
        uint64_t order;
        Component* component;  // null: a hole left by a component that stopped
    };
    size_t find(uint64_t order) const;

    std::vector<Entry> entries_;
    size_t holes_ = 0;
    size_t cursor_ = 0;  // the entry being called while walking
    bool walking_ = false;
};

template <class F>
void PhaseList::walk(F&& call) {
    walking_ = true;
    for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_)
        if (Component* c = entries_[cursor_].component) call(c);
    walking_ = false;
    if (holes_ * 2 > entries_.size()) compact();
}

}  // namespace gw
