#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gw {

class Minimap;
class RectTransform;

// Draws the race map that the engine's Minimap works out: the level's roads as a dotted line
// and the route from the player to the opponent in dots of their own, both inside the map's
// turning container; the opponent's icon on the map; and the player's icon, which sits outside
// the container (the minimap turns it), at its place on the turned map. On the map canvas; it
// starts when the canvas first shows, with the race level in place, and hands the minimap that
// level's roads and the player's car.
class RaceMapView final : public Component {
    GW_COMPONENT_DECL(RaceMapView)

public:
    Ref<Minimap> minimap;
    Ref<RectTransform> opponentIcon;  // inside the container
    AssetRef dotSprite;
    Color roadColor{1.f, 1.f, 1.f, 0.55f};
    Color routeColor{1.f, 0.78f, 0.1f, 1.f};
    float roadDotSpacing = 14.f;   // m between the road's dots
    float routeDotSpacing = 20.f;  // m between the route's dots
    float dotSize = 7.f;           // canvas units
    // Above 0, the map is fitted to the level's roads at start: centred on them, and scaled so
    // that they fill this many canvas units across however the map is turned.
    float mapSize = 0.f;

    void fields(Fields& f) override;
    void start() override;
    void lateUpdate() override;

    // Dots along a polyline of map points, `spacing` apart along it, the first at its start.
    static std::vector<Vec2> dotsAlong(const std::vector<Vec2>& line, float spacing);

private:
    void fitToRoads();
    void drawRoads();
    void drawRoute();
    void placeIcons();
    GameObject* newGroup(const char* name, int index);
    RectTransform* newDot(GameObject& group, const Color& color,
                          std::vector<Ref<RectTransform>>& pool);
    Transform* container() const;

    Ref<GameObject> roadGroup_;
    Ref<GameObject> routeGroup_;
    std::vector<Ref<RectTransform>> roadDots_;
    std::vector<Ref<RectTransform>> routeDots_;
};

}  // namespace gw
