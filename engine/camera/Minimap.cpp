/*
 * Turns the player's icon and keeps a route from the player to the navigation target, refreshed in
 * each late update and at once when a target is set. The route's ends follow the live positions,
 * while the road part between them is cached, because searching the graph is the costly step.
 * World points become map points only when routeOnMap is asked for.
 */
#include "engine/camera/Minimap.h"

#include <cmath>
#include <string>

#include "engine/camera/RoadNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace gw {

GW_COMPONENT(Minimap);

void Minimap::fields(Fields& f) {
    Component::fields(f);
    f("player", player)("roads", roads)("mapContainer", mapContainer)("playerIcon", playerIcon);
    f("playerIconAngleOffset", playerIconAngleOffset)("mapCenter", mapCenter)("mapScale", mapScale);
}

Transform* Minimap::playerTransform() const {
    // The tag is looked up again on each call when no player is assigned, so a player that appears
    // later is picked up.
    if (player) return player.get();
    GameObject* tagged = engine().findWithTag("Player");
    return tagged ? &tagged->transform() : nullptr;
}

RoadNetwork* Minimap::roadNetwork() const {
    return roads ? roads.get() : engine().findObjectOfType<RoadNetwork>();
}

float Minimap::mapRotation() const {
    return mapContainer ? mapContainer->localEulerAngles().z : wrapDegrees360(ownRotation_);
}

void Minimap::setMapRotation(float degrees) {
    // The value is stored even with a container, so the map still has a rotation to report if the
    // container goes away.
    ownRotation_ = degrees;
    if (!mapContainer) return;
    const Vec3 e = mapContainer->localEulerAngles();
    mapContainer->setLocalEulerAngles({e.x, e.y, degrees});
}

float Minimap::playerIconAngle() const {
    const Transform* p = playerTransform();
    const Vec3 f = p ? p->forward() : Vec3(0.f, 0.f, 1.f);
    const float heading = std::atan2(f.x, f.z) * kRadToDeg;
    // A heading of 90 degrees with no offset gives -90, returned as 270.
    return wrapDegrees360(-(heading + playerIconAngleOffset));
}

Vec2 Minimap::worldToMap(const Vec3& world) const {
    // With centre (100, 0, 50) and scale 0.5, the world point (120, 3, 30) lands at (10, -10).
    return Vec2(world.x - mapCenter.x, world.z - mapCenter.z) * mapScale;
}

void Minimap::setNavigationTarget(const Vec3& world) {
    // Setting the same target again, even every frame, does not repeat the warning; a different
    // target may warn once more.
    if (!hasTarget_ || world != target_) warnedUnreachable_ = false;
    hasTarget_ = true;
    target_ = world;
    refreshRoute();
}

void Minimap::clearNavigationTarget() {
    hasTarget_ = false;
    route_.clear();
}

std::vector<Vec2> Minimap::routeOnMap() const {
    std::vector<Vec2> out;
    out.reserve(route_.size());
    for (const Vec3& p : route_) out.push_back(worldToMap(p));
    return out;
}

float Minimap::routeLength() const {
    float total = 0.f;
    for (size_t i = 1; i < route_.size(); ++i) total += glm::distance(route_[i - 1], route_[i]);
    return total;
}

void Minimap::lateUpdate() {
    if (playerIcon) {
        const Vec3 e = playerIcon->localEulerAngles();
        playerIcon->setLocalEulerAngles({e.x, e.y, playerIconAngle()});
    }
    refreshRoute();
}

void Minimap::refreshRoute() {
    // Clearing first means that every early return below leaves either an empty route or the
    // straight line, never an old route.
    route_.clear();
    const Transform* p = playerTransform();
    if (!hasTarget_ || !p) return;
    const Vec3 start = p->position();
    RoadNetwork* network = roadNetwork();
    if (!network || network->graph().nodeCount() == 0) {
        route_ = {start, target_};
        return;
    }
    const RoadGraph& g = network->graph();
    const int from = g.nearestNode(start);
    const int to = g.nearestNode(target_);
    // The road part changes only when the nearest nodes (or the roads) do.
    if (from != pathFrom_ || to != pathTo_ || network != pathNetwork_ ||
        network->buildCount() != pathBuild_) {
        // An empty result is cached too, so an unreachable target is not searched for again each
        // frame.
        path_ = g.findPath(from, to);
        pathFrom_ = from;
        pathTo_ = to;
        pathNetwork_ = network;
        pathBuild_ = network->buildCount();
    }
    if (path_.empty()) {
        if (!warnedUnreachable_)
            Log::warning("Minimap " + gameObject().path() + ": no road leads from node " +
                         std::to_string(from) + " to node " + std::to_string(to));
        warnedUnreachable_ = true;
        return;
    }
    // A road path of three nodes gives a route of five points, with the player and the target at
    // its ends.
    route_.push_back(start);
    for (int n : path_) route_.push_back(g.node(n));
    route_.push_back(target_);
}

}  // namespace gw
