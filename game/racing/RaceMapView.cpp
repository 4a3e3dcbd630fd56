/*
 * Draws the race map as UI dots: the roads once at start, the route and the icons after each
 * frame's updates. Start fills in a missing player and road network, fits the map's centre and
 * scale to the roads, and only then places the road dots, because their positions and spacing
 * depend on that fit. Route dots come from a pool that grows to the longest route so far and hides
 * what it does not need.
 */
#include "game/racing/RaceMapView.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Minimap.h"
#include "engine/camera/RoadNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/racing/RaceTags.h"

namespace gw {

GW_COMPONENT(RaceMapView);

namespace {
// Both anchors go to the parent's middle, so the position counts from there whatever anchors the
// scene gave the object.
void placeAt(RectTransform& rect, const Vec2& at) {
    rect.anchorMin = rect.anchorMax = Vec2(0.5f);
    rect.anchoredPosition = at;
}

// Rotates counter-clockwise about the origin: (1, 0) turned by 90 degrees becomes (0, 1).
Vec2 turned(const Vec2& p, float degrees) {
    const float a = degrees * kDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}
}  // namespace

void RaceMapView::fields(Fields& f) {
    f("minimap", minimap)("opponentIcon", opponentIcon);
    f.asset("dotSprite", dotSprite, AssetKind::Sprite);
    f("roadColor", roadColor)("routeColor", routeColor)("roadDotSpacing", roadDotSpacing)(
        "routeDotSpacing", routeDotSpacing)("dotSize", dotSize)("mapSize", mapSize);
}

void RaceMapView::start() {
    if (!minimap) return;
    if (!minimap->player)
        if (GameObject* car = engine().findWithTag(racetags::kPlayer))
            minimap->player = &car->transform();
    if (!minimap->roads) minimap->roads = engine().findObjectOfType<RoadNetwork>();
    // Below the icons that the scene puts in the container: the roads, then the route.
    roadGroup_ = newGroup("roads", 0);
    routeGroup_ = newGroup("route", 1);
    fitToRoads();
    drawRoads();
}

void RaceMapView::fitToRoads() {
    const RoadNetwork* roads = minimap->roads.get();
    // Written as a negated comparison so that a NaN size also leaves the minimap's own centre and
    // scale in place.
    if (!(mapSize > 0.f) || !roads || roads->nodes.empty()) return;
    Vec3 low = roads->nodes.front(), high = low;
    for (const Vec3& n : roads->nodes) {
        low = glm::min(low, n);
        high = glm::max(high, n);
    }
    const Vec3 centre = (low + high) * 0.5f;
    float reach = 0.f;  // the farthest road from the centre, whichever way the map turns
    for (const Vec3& n : roads->nodes)
        reach = std::max(reach, glm::length(Vec2(n.x - centre.x, n.z - centre.z)));
    minimap->mapCenter = centre;
    // Puts the farthest node on the rim of a circle as wide as the map: size 200 and reach 500
    // give a scale of 0.2, so that node lies 100 from the centre. A reach of 0, as with a single
    // node, keeps the old scale and avoids dividing by zero.
    if (reach > 0.f) minimap->mapScale = 0.5f * mapSize / reach;
}

Transform* RaceMapView::container() const {
    return minimap && minimap->mapContainer ? minimap->mapContainer.get() : &transform();
}

std::vector<Vec2> RaceMapView::dotsAlong(const std::vector<Vec2>& line, float spacing) {
    std::vector<Vec2> dots;
    // A spacing of zero would never advance the loop below, so it yields no dots.
    if (line.empty() || !(spacing > 0.f)) return dots;
    dots.push_back(line.front());
    float carried = 0.f;  // distance since the last dot
    for (size_t i = 1; i < line.size(); ++i) {
        const Vec2 a = line[i - 1], b = line[i];
        const float length = glm::length(b - a);
        // Spacing runs on around corners. For (0,0), (10,0), (10,10) and spacing 4, the first
        // segment has dots at 0, 4 and 8 and carries 2, so the second starts 2 along, at (10,2). A
        // segment too short for a dot just adds its length to carried, and one of zero length
        // never reaches the division.
        float at = spacing - carried;
        for (; at <= length; at += spacing) dots.push_back(a + (b - a) * (at / length));
        carried = length - (at - spacing);
    }
    return dots;
}

GameObject* RaceMapView::newGroup(const char* name, int index) {
    GameObject* group = createUiObject(engine(), name, &container()->gameObject());
    group->getComponent<RectTransform>()->sizeDelta = Vec2(0.f);
    group->transform().setSiblingIndex(index);
    return group;
}

RectTransform* RaceMapView::newDot(GameObject& group, const Color& color,
                                   std::vector<Ref<RectTransform>>& pool) {
    GameObject* dot = createUiObject(engine(), "dot", &group);
    auto* rect = dot->getComponent<RectTransform>();
    rect->sizeDelta = Vec2(dotSize);
    auto* image = dot->addComponent<Image>();
    image->sprite = dotSprite;
    image->color = color;
    // Keeps the dots from catching pointer presses meant for controls beneath them.
    image->raycastTarget = false;
    pool.emplace_back(rect);
    return rect;
}

void RaceMapView::drawRoads() {
    RoadNetwork* roads = minimap->roads.get();
    if (!roads) return;
    const RoadGraph& g = roads->graph();
    // The spacing is in world units and is scaled to the map: 10 at a scale of 0.2 puts dots 2
    // apart.
    const float spacing = roadDotSpacing * minimap->mapScale;
    for (size_t e = 0; e < roads->edgeFrom.size() && e < roads->edgeTo.size(); ++e) {
        const int a = roads->edgeFrom[e], b = roads->edgeTo[e];
        // An edge naming a node outside the graph is skipped, so the lookups below stay in range.
        if (a < 0 || b < 0 || size_t(a) >= g.nodeCount() || size_t(b) >= g.nodeCount()) continue;
        const std::vector<Vec2> edge{minimap->worldToMap(g.node(a)),
                                     minimap->worldToMap(g.node(b))};
        for (const Vec2& at : dotsAlong(edge, spacing))
            placeAt(*newDot(*roadGroup_, roadColor, roadDots_), at);
    }
}

void RaceMapView::drawRoute() {
    const std::vector<Vec2> dots =
        dotsAlong(minimap->routeOnMap(), routeDotSpacing * minimap->mapScale);
    while (routeDots_.size() < dots.size()) newDot(*routeGroup_, routeColor, routeDots_);
    for (size_t i = 0; i < routeDots_.size(); ++i) {
        RectTransform* dot = routeDots_[i].get();
        if (!dot) continue;
        // Surplus dots are hidden, not destroyed, so a longer route can use them again.
        dot->gameObject().setActive(i < dots.size());
        if (i < dots.size()) placeAt(*dot, dots[i]);
    }
}

void RaceMapView::placeIcons() {
    if (opponentIcon && minimap->hasNavigationTarget())
        placeAt(*opponentIcon, minimap->worldToMap(minimap->navigationTarget()));
    Transform* icon = minimap->playerIcon.get();
    const Transform* player = minimap->player.get();
    if (!icon || !player) return;
    // The player's map point is turned by the map's rotation before it is placed; the opponent's
    // above is placed unturned.
    if (auto* rect = icon->gameObject().getComponent<RectTransform>())
        placeAt(*rect, turned(minimap->worldToMap(player->position()), minimap->mapRotation()));
}

void RaceMapView::lateUpdate() {
    // routeGroup_ is made in start, and only if a minimap was set by then; without it there is
    // nowhere to put route dots.
    if (!minimap || !routeGroup_) return;
    drawRoute();
    placeIcons();
}

}  // namespace gw
