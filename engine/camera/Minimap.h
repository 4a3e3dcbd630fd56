#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gw {

class RoadNetwork;
class Transform;

// The map in a corner of the race screen. The map is drawn inside a container that the game
// may turn (each level's track lies at its own angle); the player's icon turns with the
// player's heading plus an angle offset. With a navigation target set, the map shows a route
// along the roads from the player to the target.
//
// Map coordinates: world x and z around `mapCenter`, times `mapScale`, in the container's
// own plane (x right, y up), before the container's rotation.
class Minimap : public Component {
    GW_COMPONENT_DECL(Minimap)

public:
    Ref<Transform> player;              // empty: the object tagged "Player"
    Ref<RoadNetwork> roads;             // empty: the first active road network in the scene
    Ref<Transform> mapContainer;        // turns about its own z axis
    Ref<Transform> playerIcon;          // turned each frame to the icon angle
    float playerIconAngleOffset = 0.f;  // degrees
    Vec3 mapCenter{0.f};
    float mapScale = 1.f;  // map units per world unit

    void fields(Fields& f) override;

    // The container's turn about z in degrees (0..360); without a container, the map's own.
    float mapRotation() const;
    void setMapRotation(float degrees);
    // Degrees about the icon's z axis: the player's heading plus the offset, turned the way
    // the map's z turns (counter-clockwise, where a heading turns clockwise seen from above).
    // An icon outside the container shows the heading on the turned map when the offset is
    // minus the container's rotation.
    float playerIconAngle() const;
    Vec2 worldToMap(const Vec3& world) const;

    void setNavigationTarget(const Vec3& world);
    void clearNavigationTarget();
    bool hasNavigationTarget() const { return hasTarget_; }
    const Vec3& navigationTarget() const { return target_; }
    // World points from the player along the roads to the target; empty without a target or
    // when no road leads there. Without a road network it is the straight line.
    const std::vector<Vec3>& route() const { return route_; }
    std::vector<Vec2> routeOnMap() const;
    float routeLength() const;

    void lateUpdate() override;

private:
    Transform* playerTransform() const;
    RoadNetwork* roadNetwork() const;
    void refreshRoute();

    float ownRotation_ = 0.f;
    bool hasTarget_ = false;
    Vec3 target_{0.f};
    std::vector<Vec3> route_;
    std::vector<int> path_;  // node indices of the route's road part
    int pathFrom_ = -1, pathTo_ = -1, pathBuild_ = -1;
    const RoadNetwork* pathNetwork_ = nullptr;
    bool warnedUnreachable_ = false;
};

}  // namespace gw
