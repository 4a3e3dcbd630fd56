#pragma once

#include <string>
#include <vector>

#include "engine/assets/LoadError.h"

namespace gw {

// The faults found while reading files. A reader goes on after a fault where it can, so one
// pass lists as many faults as possible; the same fault reached twice (a faulty prefab used
// by several objects) is kept once.
class LoadErrors {
public:
    // Past this many faults a file is not worth reading further.
    static constexpr size_t kMaxFaults = 100;

    void add(LoadError error);
    bool empty() const { return errors_.empty(); }
    size_t size() const { return errors_.size(); }
    bool full() const { return errors_.size() >= kMaxFaults; }
    const std::vector<LoadError>& all() const { return errors_; }
    // The first fault, and how many more there are.
    std::string summary() const;

private:
    std::vector<LoadError> errors_;
};

}  // namespace gw
