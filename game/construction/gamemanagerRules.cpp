// gamemanager: the validator's rules for the levels. For each level index the level table of
// LevelNeeds says which manager references its path uses and which components it runs through;
// a reference left empty, a missing component, or a level that nothing can finish is a fault
// naming the field and the level.

#include <algorithm>
#include <set>

#include "engine/assets/ValidationContext.h"
#include "engine/core/FieldList.h"
#include "game/construction/LevelActions.h"
#include "game/construction/LevelNeeds.h"
#include "game/construction/gamemanager.h"

namespace gw {

namespace {

// The lists that hold one entry per level index.
bool perLevelList(std::string_view name) {
    static const std::set<std::string_view> lists = {
        "levels", "cars", "controlers", "simpleCamera", "startText", "CompletionSlider"};
    return lists.contains(name);
}

bool isReference(FieldKind kind) {
    return kind == FieldKind::ObjectRef || kind == FieldKind::ComponentRef;
}

bool isSet(const void* ref) {
    return static_cast<const RefBase*>(ref)->object() != nullptr;
}

const FieldInfo* findField(const std::vector<FieldInfo>& fields, std::string_view name) {
    for (const FieldInfo& f : fields)
        if (name == f.name) return &f;
    return nullptr;
}

std::string levelWord(int index) {
    return "level index " + std::to_string(index);
}

// Whether the reference field (or, for a list, the entry the level uses) is set; `label` gets
// the field as a fault names it.
bool referenceSet(const FieldInfo& f, int index, std::string& label) {
    label = f.name;
    if (f.kind != FieldKind::List) return isSet(f.ptr);
    const size_t n = f.listOps->size(f.ptr);
    if (perLevelList(f.name)) {
        label += "[" + std::to_string(index) + "]";
        return static_cast<size_t>(index) < n && isSet(f.listOps->at(f.ptr, index));
    }
    if (n == 0) return false;
    for (size_t i = 0; i < n; ++i)
        if (!isSet(f.listOps->at(f.ptr, i))) {
            label += "[" + std::to_string(i) + "]";
            return false;
        }
    return true;
}

// Components of the type `type` on `root` and below it, inactive ones included.
std::vector<Component*> componentsBelow(const GameObject& root, std::string_view type) {
    std::vector<Component*> found;
    for (const auto& c : root.components())
        if (c->type().name == type) found.push_back(c.get());
    for (Transform* child : root.transform().children())
        for (Component* c : componentsBelow(child->gameObject(), type)) found.push_back(c);
    return found;
}

// The object of the manager field `name`: an object reference, or the level's entry of a
// per-level list (the level's machine, `cars`); null when it is neither or is empty.
const GameObject* objectUnder(const gamemanager& gm, std::string_view name, int index) {
    const std::vector<FieldInfo> own = fieldsOf(const_cast<gamemanager&>(gm));
    const FieldInfo* f = findField(own, name);
    if (!f) return nullptr;
    if (f->kind == FieldKind::ObjectRef) return static_cast<const Ref<GameObject>*>(f->ptr)->get();
    if (f->kind != FieldKind::List || f->elementKind != FieldKind::ObjectRef || !perLevelList(name))
        return nullptr;
    if (static_cast<size_t>(index) >= f->listOps->size(f->ptr)) return nullptr;
    return static_cast<const Ref<GameObject>*>(f->listOps->at(f->ptr, index))->get();
}

}  // namespace

void gamemanager::validateLevels(ValidationContext& v) const {
    std::vector<FieldInfo> own = fieldsOf(const_cast<gamemanager&>(*this));
    std::set<std::string> reported;
    auto require = [&](std::string_view name, int index, std::string_view why) {
        const FieldInfo* f = findField(own, name);
        if (!f || !(isReference(f->kind) ||
                    (f->kind == FieldKind::List && isReference(f->elementKind)))) {
            v.fault("", "the level table names \"" + std::string(name) + "\" for " +
                            levelWord(index) + ", and the manager has no such reference");
            return;
        }
        std::string label;
        if (referenceSet(*f, index, label) || !reported.insert(label).second) return;
        v.fault(label, "is empty; " + std::string(why));
    };
    for (int index = 0; index < kLevelCount; ++index) {
        if (levelStillBare(index)) continue;
        for (std::string_view name : neededByEveryLevel())
            require(name, index, "every level needs it (" + levelWord(index) + ")");
        const LevelNeeds& needs = levelNeeds(index);
        for (std::string_view name : needs.managerFields)
            require(name, index, levelWord(index) + " needs it");
        validateSteps(v, index, needs);
    }
}

void gamemanager::validateSteps(ValidationContext& v, int index, const LevelNeeds& needs) const {
    const std::string level = levelWord(index);
    const std::string environment = "levels[" + std::to_string(index) + "]";
    bool finishes = false;
    for (const LevelNeeds::Step& step : needs.steps) {
        finishes = finishes || step.finishes;
        const GameObject* root = act::entry(levels, index);
        std::string where = environment;
        if (!step.under.empty()) {
            where = std::string(step.under);
            root = objectUnder(*this, step.under, index);
            if (perLevelList(step.under)) where += "[" + std::to_string(index) + "]";
        }
        if (!root) continue;  // an empty environment or machine is a fault of its own
        const std::vector<Component*> found = componentsBelow(*root, step.type);
        if (found.empty()) {
            v.fault(where, level + (step.finishes ? " is finished by a " : " runs through a ") +
                               std::string(step.type) + ", and " + root->path() + " holds none");
            continue;
        }
        for (Component* c : found) {
            const std::vector<FieldInfo> theirs = fieldsOf(*c);
            for (std::string_view name : step.fields) {
                const FieldInfo* f = findField(theirs, name);
                std::string label;
                if (f && isReference(f->kind) && referenceSet(*f, index, label)) continue;
                v.fault(where, c->gameObject().path() + " " + std::string(step.type) + "." +
                                   std::string(name) + " is empty; " + level + " needs it");
            }
        }
    }
    if (!finishes) v.fault(environment, level + " has nothing that can finish it");
}

}  // namespace gw
