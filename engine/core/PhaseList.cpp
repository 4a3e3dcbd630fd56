#include "engine/core/PhaseList.h"

#include <algorithm>

namespace gw {

size_t PhaseList::find(uint64_t order) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), order,
                                     [](const Entry& e, uint64_t o) { return e.order < o; });
    return static_cast<size_t>(it - entries_.begin());
}

void PhaseList::add(Component* c, uint64_t order) {
    const size_t i = find(order);
    if (i < entries_.size() && entries_[i].order == order) {
        // Its own hole, left when it stopped earlier in this walk or since the last compaction.
        if (!entries_[i].component) holes_--;
        entries_[i].component = c;
        return;
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(i), Entry{order, c});
    // Entries before the walk's place moved one on: so does the place.
    if (walking_ && i <= cursor_) cursor_++;
}

void PhaseList::remove(uint64_t order) {
    const size_t i = find(order);
    if (i >= entries_.size() || entries_[i].order != order || !entries_[i].component) return;
    entries_[i].component = nullptr;
    holes_++;
    if (!walking_ && holes_ * 2 > entries_.size()) compact();
}

void PhaseList::compact() {
    if (walking_ || holes_ == 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
    holes_ = 0;
}

}  // namespace gw
