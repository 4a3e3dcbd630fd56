#pragma once

#include <string>

// What the analytics layer reads of the ad facade, which lives in the ad layer above it: the
// facade's debug flag and its release ad unit ids. The ad layer installs the way to reach the
// facade (its singleton accessor) when it is linked in; without it there is no facade.
class AdFacadeLink {
public:
    enum class ReleaseId { Banner, PriorityInter, Reward, AppOpen };

    virtual ~AdFacadeLink() = default;
    virtual bool adDebuggerEnabled() const = 0;
    virtual std::string releaseAdUnitId(ReleaseId id) const = 0;

    static void install(AdFacadeLink* (*reach)());
    // The facade, or null when no ad layer is linked.
    static AdFacadeLink* reach();
};
