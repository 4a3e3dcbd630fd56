/*
 * Collects distinct faults up to a cap and sums them up as the first one plus a count of the rest.
 */
#include "engine/assets/LoadErrors.h"

#include <algorithm>

namespace gw {

void LoadErrors::add(LoadError error) {
    if (full()) return;
    const std::string text = error.text();
    // Compares the finished texts, so faults that differ only in their line are both kept.
    if (std::any_of(errors_.begin(), errors_.end(),
                    [&text](const LoadError& e) { return e.text() == text; }))
        return;
    errors_.push_back(std::move(error));
}

std::string LoadErrors::summary() const {
    if (errors_.empty()) return "";
    std::string out = errors_.front().text();
    if (errors_.size() > 1) out += " (and " + std::to_string(errors_.size() - 1) + " more faults)";
    return out;
}

}  // namespace gw
