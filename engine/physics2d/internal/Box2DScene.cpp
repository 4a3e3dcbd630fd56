/*
 * Keeps a Box2D world of sensor bodies for the enabled colliders, to detect new overlaps and
 * answer point queries. add only registers an entry; prepare, run before each step and query,
 * builds bodies that are missing or out of date and moves the rest to their objects. Contact
 * callbacks count touching fixtures per collider pair in touching_ and queue first touches in
 * begun_, which step delivers once Box2D has finished. Bodies, fixtures and colliders hold an
 * entry's plain address, so these links must be cut before the entry is freed.
 */
#include "engine/physics2d/internal/Box2DScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Triangulate.h"
#include "engine/physics2d/Collider2D.h"

namespace gw::physics2d_detail {

namespace {

constexpr float kMinHalfExtent = 0.005f;
// Box2D merges corners closer than half its linear slop, so shorter edges would collapse.
constexpr float kMinEdge = 2.f * b2_linearSlop;

b2Vec2 toB2(const Vec2& v) {
    return {v.x, v.y};
}

// The smaller id goes in the high half, so both orders give one key: (7, 3) and (3, 7) both become
// 3 << 32 | 7.
uint64_t keyOf(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t(a) << 32 | b) : (uint64_t(b) << 32 | a);
}

Entry2D* entryOf(b2Fixture* f) {
    return reinterpret_cast<Entry2D*>(f->GetUserData().pointer);
}

// The turn of an object about the z axis, from where its x axis points.
float angleOf(const Transform& t) {
    const Vec3 x = t.rotation() * Vec3(1.f, 0.f, 0.f);
    return std::atan2(x.y, x.x);
}

bool sturdy(const std::vector<Vec2>& part) {
    for (size_t i = 0; i < part.size(); ++i)
        if (glm::distance(part[i], part[(i + 1) % part.size()]) < kMinEdge) return false;
    return true;
}

// Box2D never pairs two fixtures of one negative group: a layer that ignores itself is one.
int16 groupOf(int layer, const std::set<int>& selfIgnoring) {
    // The shift by one keeps layer 0 out of group 0, which means no group in Box2D: layer 0
    // becomes -1 and layer 3 becomes -4.
    return selfIgnoring.count(layer) ? static_cast<int16>(-1 - layer) : int16{0};
}

// The convex parts of an outline that Box2D can hold: a part with an edge too short for it
// goes in as the sturdy ones of its triangles.
std::vector<std::vector<Vec2>> sturdyParts(const std::vector<Vec2>& outline) {
    std::vector<std::vector<Vec2>> out;
    for (std::vector<Vec2>& part : convexParts(outline, b2_maxPolygonVertices)) {
        if (sturdy(part)) {
            out.push_back(std::move(part));
            continue;
        }
        for (const auto& t : triangulate(part))
            if (std::vector<Vec2> tri{t[0], t[1], t[2]}; sturdy(tri)) out.push_back(std::move(tri));
    }
    return out;
}

class PointQuery final : public b2QueryCallback {
public:
    explicit PointQuery(const b2Vec2& p) : point_(p) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->TestPoint(point_)) {
            Entry2D* e = entryOf(fixture);
            // A point on the seam between two convex parts hits both fixtures, but the collider is
            // listed once.
            if (std::find(found.begin(), found.end(), e) == found.end()) found.push_back(e);
        }
        // True lets the query go on to the remaining fixtures.
        return true;
    }
    std::vector<Entry2D*> found;

private:
    b2Vec2 point_;
};

}  // namespace

Box2DScene::Box2DScene(Engine&) : world_(b2Vec2(0.f, 0.f)) {
    world_.SetContactListener(this);
}

Box2DScene::~Box2DScene() {
    // Members are destroyed after this body runs, so the world must not call back into a scene
    // that is coming apart.
    world_.SetContactListener(nullptr);
    for (auto& e : entries_) e->collider->entry_ = nullptr;
}

void Box2DScene::add(Collider2D& c) {
    auto e = std::make_unique<Entry2D>();
    e->collider = &c;
    // Ids grow with each enabling, which lets overlapPoint rank later colliders first and
    // registered tell a re-enabled collider from its earlier entry.
    e->id = nextId_++;
    c.entry_ = e.get();
    entries_.push_back(std::move(e));
}

void Box2DScene::remove(Collider2D& c) {
    Entry2D* e = c.entry_;
    if (!e) return;
    // Destroying the body reports EndContact for its touching fixtures, which reads the entry, so
    // the entry is freed last.
    if (e->body) world_.DestroyBody(e->body);
    std::erase_if(touching_, [id = e->id](const auto& kv) {
        return uint32_t(kv.first >> 32) == id || uint32_t(kv.first) == id;
    });
    c.entry_ = nullptr;
    std::erase_if(entries_, [e](const auto& p) { return p.get() == e; });
}

void Box2DScene::build(Entry2D& e) {
    if (e.body) world_.DestroyBody(e.body);
    e.built = true;
    const Collider2D& c = *e.collider;
    const Transform& t = c.transform();
    e.applied = c.shape();
    // The shape only points at the collider's list, so a copy is needed to notice points edited in
    // place.
    e.appliedPoints = e.applied.points ? *e.applied.points : std::vector<Vec2>{};
    e.appliedScale = Vec2(t.lossyScale());
    e.poseStamp = t.worldVersion();
    e.appliedLayer = c.gameObject().layer();
    // A body that code moves about: dynamic so Box2D pairs it with the others, but with
    // no gravity, no sleep and only sensors, so it never moves by itself.
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = 0.f;
    def.allowSleep = false;
    def.fixedRotation = true;
    def.position = toB2(Vec2(t.position()));
    def.angle = angleOf(t);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
    e.body = world_.CreateBody(&def);
    addFixtures(e);
}

void Box2DScene::addFixtures(Entry2D& e) {
    const Vec2 s = e.appliedScale;
    const Shape2D& shape = e.applied;
    b2FixtureDef fd;
    fd.isSensor = true;
    fd.density = 1.f;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&e);
    fd.filter.groupIndex = groupOf(e.appliedLayer, selfIgnoring_);
    switch (shape.kind) {
        case Shape2D::Kind::Box: {
            // The absolute value accepts mirrored scales and the floor keeps flat boxes valid:
            // size (2, 1) at scale (-3, 1) gives half extents (3, 0.5).
            const Vec2 half = glm::max(glm::abs(shape.size * s) * 0.5f, Vec2(kMinHalfExtent));
            b2PolygonShape box;
            box.SetAsBox(half.x, half.y, toB2(shape.offset * s), 0.f);
            fd.shape = &box;
            e.body->CreateFixture(&fd);
            return;
        }
        case Shape2D::Kind::Circle: {
            b2CircleShape circle;
            circle.m_p = toB2(shape.offset * s);
            // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2,
            // -3) gives 1.5.
            circle.m_radius = std::max(
                std::abs(shape.radius) * std::max(std::abs(s.x), std::abs(s.y)), kMinHalfExtent);
            fd.shape = &circle;
            e.body->CreateFixture(&fd);
            return;
        }
        case Shape2D::Kind::Polygon:
            break;
    }
    const std::string where = e.collider->gameObject().path() + ": " + e.collider->type().name;
    // The entry already counts as built, so the error is logged once per build and not on every
    // step; the body stays without fixtures until the data changes.
    if (e.appliedPoints.size() < 3) {
        Log::error(where + ": an outline needs at least 3 points, it has " +
                   std::to_string(e.appliedPoints.size()));
        return;
    }
    std::vector<Vec2> outline;
    outline.reserve(e.appliedPoints.size());
    for (const Vec2& p : e.appliedPoints) outline.push_back((p + shape.offset) * s);
    // Box2D polygons are convex and small, so the outline goes in as convex parts of at most
    // its corner count (few parts keep the fixture pairs of two outlines few).
    int added = 0;
    for (const std::vector<Vec2>& part : sturdyParts(outline)) {
        b2Vec2 corners[b2_maxPolygonVertices];
        for (size_t i = 0; i < part.size(); ++i) corners[i] = toB2(part[i]);
        b2PolygonShape piece;
        piece.Set(corners, static_cast<int32>(part.size()));
        fd.shape = &piece;
        e.body->CreateFixture(&fd);
        added++;
    }
    if (added == 0) Log::error(where + ": the outline encloses no area");
}

void Box2DScene::setLayersIgnoringThemselves(std::set<int> layers) {
    if (layers == selfIgnoring_) return;
    selfIgnoring_ = std::move(layers);
    // Entries without a body are skipped, since addFixtures gives them their group when they are
    // built.
    for (auto& e : entries_)
        if (e->body) applyFilter(*e);
}

void Box2DScene::applyFilter(Entry2D& e) {
    e.appliedLayer = e.collider->gameObject().layer();
    b2Filter filter;
    filter.groupIndex = groupOf(e.appliedLayer, selfIgnoring_);
    // SetFilterData makes Box2D check existing contacts again at the next step, so a pair that is
    // now ignored ends there.
    for (b2Fixture* f = e.body->GetFixtureList(); f; f = f->GetNext()) f->SetFilterData(filter);
}

void Box2DScene::follow(Entry2D& e) {
    if (e.collider->gameObject().layer() != e.appliedLayer) applyFilter(e);
    const Transform& t = e.collider->transform();
    const uint64_t stamp = t.worldVersion();
    if (stamp == e.poseStamp) return;
    // The scale is baked into the fixtures, so a change needs a rebuild; position and angle only
    // need SetTransform.
    if (Vec2(t.lossyScale()) != e.appliedScale) {
        build(e);
        return;
    }
    e.poseStamp = stamp;
    e.body->SetTransform(toB2(Vec2(t.position())), angleOf(t));
}

void Box2DScene::prepare() {
    for (auto& e : entries_) {
        const Shape2D now = e->collider->shape();
        // The shape comparison sees only the address of the points, so their contents are compared
        // separately with the copy.
        const bool same =
            e->built && now == e->applied && (!now.points || *now.points == e->appliedPoints);
        if (same)
            follow(*e);
        else
            build(*e);
    }
}

void Box2DScene::step(float dt) {
    prepare();
    // Sensors produce no collision response, so a single iteration of each solver is enough.
    world_.Step(dt, 1, 1);
    std::vector<Begun> begun;
    // Handlers run after Step because Box2D forbids creating or destroying bodies during it.
    // Swapping the queue out also keeps this batch unchanged while they run.
    begun.swap(begun_);
    deliver(begun);
}

void Box2DScene::BeginContact(b2Contact* contact) {
    Entry2D* a = entryOf(contact->GetFixtureA());
    Entry2D* b = entryOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    if (a->id > b->id) std::swap(a, b);
    // Several fixtures of one outline may touch: the pair begins with the first of them.
    if (++touching_[keyOf(a->id, b->id)] == 1)
        begun_.push_back({a->collider, b->collider, a->id, b->id});
}

void Box2DScene::EndContact(b2Contact* contact) {
    const Entry2D* a = entryOf(contact->GetFixtureA());
    const Entry2D* b = entryOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    auto it = touching_.find(keyOf(a->id, b->id));
    // Dropping the pair with its last fixture contact lets a later overlap count as a new
    // beginning.
    if (it != touching_.end() && --it->second <= 0) touching_.erase(it);
}

// The id must match too: a collider disabled and enabled again since the event has a new entry,
// and the old event no longer applies.
bool Box2DScene::registered(const Ref<Collider2D>& c, uint32_t id) {
    const Collider2D* p = c.get();
    return p && p->entry_ && p->entry_->id == id;
}

void Box2DScene::deliver(const std::vector<Begun>& begun) {
    for (const Begun& ev : begun) {
        for (int side = 0; side < 2; ++side) {
            // Any handler may destroy or disable either collider, so both are checked again before
            // each call, and the rest of the event is dropped once one is gone.
            auto live = [&ev] { return registered(ev.a, ev.idA) && registered(ev.b, ev.idB); };
            if (!live()) break;
            Collider2D& self = side == 0 ? *ev.a.get() : *ev.b.get();
            Collider2D& other = side == 0 ? *ev.b.get() : *ev.a.get();
            // Handlers may add or remove components, so the loop runs over a snapshot of
            // references and not the live list.
            std::vector<Ref<Component>> components;
            for (const auto& c : self.gameObject().components()) components.emplace_back(c.get());
            for (const Ref<Component>& ref : components) {
                Component* c = ref.get();
                if (!c || !c->isActiveAndEnabled()) continue;
                if (!live()) break;
                c->onTriggerEnter2D(other);
            }
        }
    }
}

bool Box2DScene::contains(Entry2D& entry, const Vec2& point) {
    // Brings bodies up to date first, so a query sees moves made since the last step.
    prepare();
    if (!entry.body) return false;
    for (const b2Fixture* f = entry.body->GetFixtureList(); f; f = f->GetNext())
        if (f->TestPoint(toB2(point))) return true;
    return false;
}

std::vector<Collider2D*> Box2DScene::overlapPoint(const Vec2& point) {
    prepare();
    PointQuery query(toB2(point));
    b2AABB box;
    // The small box only gathers candidates; TestPoint then decides with the exact point.
    box.lowerBound = toB2(point - Vec2(1e-3f));
    box.upperBound = toB2(point + Vec2(1e-3f));
    world_.QueryAABB(&query, box);
    std::vector<Entry2D*>& found = query.found;
    std::sort(found.begin(), found.end(), [](const Entry2D* x, const Entry2D* y) {
        const float zx = x->collider->transform().position().z;
        const float zy = y->collider->transform().position().z;
        // Lower z comes first, and at equal z the higher id, meaning the collider enabled later.
        return zx != zy ? zx < zy : x->id > y->id;
    });
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (const Entry2D* e : found) out.push_back(e->collider);
    return out;
}

}  // namespace gw::physics2d_detail
