/*
 * Keeps an object's effective active state in step with its own flag and its parent's, and wakes,
 * enables or disables components as that state changes. setActive leads to refreshActive, which
 * carries a change down the subtree, while attach does the same work for one component joining an
 * already active object. Hooks run in the middle of these walks and may change the tree, so the
 * loops test the state again as they go.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"

namespace gw {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    for (auto& c : components_) c->markDead();
    markDead();
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    refreshActive();
}

void GameObject::refreshActive() {
    const Transform* p = transform_->parent();
    // While the lifecycle is held this is false even under an active parent, so setActive(true)
    // then only stores the flag.
    const bool want = activeSelf_ && !destroyQueued_ && (p ? p->gameObject().activeInHierarchy_ : true) &&
                      !engine_->lifecycleHeld();
    if (want == activeInHierarchy_) return;
    // Set before the hooks run, so a hook that calls setActive(false) re-enters with the new state
    // and the loops below see it and stop.
    activeInHierarchy_ = want;
    if (want) {
        // Parent first, then children. A hook may deactivate the object again; stop then.
        for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
            Component* c = components_[i].get();
            if (c->destroyQueued_) continue;
            if (!c->awoken_) {
                c->awoken_ = true;
                c->awake();
            }
            if (activeInHierarchy_ && c->enabled_ && !c->live_) engine_->enableComponent(*c);
        }
        // A copy, as hooks may move children; the parent check skips those that left.
        const std::vector<Transform*> kids = transform_->children();
        for (Transform* k : kids)
            if (activeInHierarchy_ && k->parent() == transform_) k->gameObject().refreshActive();
    } else {
        // Children first, in reverse, then this object's components in reverse.
        const std::vector<Transform*> kids = transform_->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if ((*it)->parent() == transform_) (*it)->gameObject().refreshActive();
        for (size_t i = components_.size(); i-- > 0;) {
            if (i >= components_.size()) continue;
            Component* c = components_[i].get();
            if (c->live_) engine_->disableComponent(*c);
        }
    }
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    engine_->registerComponent(*raw);
    if (activeInHierarchy_) {
        raw->awoken_ = true;
        raw->awake();
        // awake may have deactivated the object, disabled or queued this component, or got it
        // enabled already, so each is tested here.
        if (activeInHierarchy_ && raw->enabled_ && !raw->live_ && !raw->destroyQueued_)
            engine_->enableComponent(*raw);
    }
    return raw;
}

Component* GameObject::addComponent(const TypeInfo& type) { return attach(type.create()); }

// Needs the exact type name, so unlike the template version a base class name finds no derived
// component.
Component* GameObject::getComponent(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->type().name == typeName && !c->destroyQueued_) return c.get();
    return nullptr;
}

void GameObject::setScene(Scene* s) {
    scene_ = s;
    for (Transform* k : transform_->children()) k->gameObject().setScene(s);
}

std::string GameObject::path() const {
    std::string p;
    // Built from the leaf up by prepending: "/button", then "/panel/button", then
    // "/Canvas/panel/button".
    for (const Transform* t = transform_; t; t = t->parent()) p = "/" + t->gameObject().name() + p;
    return p;
}

}  // namespace gw
