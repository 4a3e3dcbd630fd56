/*
 * Turns the JSON text of a scene or prefab into a tree of ObjectNodes with components, an id table
 * and a list of resolved references. ObjectFile::load reads the text, ObjectFile::parse puts the
 * document into the new file, and a Parser walks it recursively from the root entries down. A
 * prefab instance is cloned into the tree, then changed by its own properties and overrides.
 * References are only collected during the walk and looked up once the tree is complete, so an
 * entry may refer to one further down. Most faults are added to a shared list while reading goes
 * on, and a file with a fault of its own yields null.
 */
#include "engine/assets/ObjectFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <span>

#include "engine/assets/Assets.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/NodeCloner.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/FieldList.h"
#include "engine/core/TypeRegistry.h"

namespace gw {

namespace {

// Deeper trees are refused: the game's deepest UI trees are a dozen levels, and every walk of
// a tree is recursive.
constexpr int kMaxDepth = 100;
// The fault text for a bad layer in parseProperties spells out 0..31, so it has to change with
// this value.
constexpr int kMaxLayer = 31;

using Keys = std::span<const std::string_view>;
// These tables feed both the test in checkKeys and the list of keys in its message. A key the
// parser reads but a table lacks is reported as unknown, so a new key needs an entry here as well.
constexpr std::string_view kSceneKeys[] = {"objects"};
constexpr std::string_view kObjectKeys[] = {"name", "id",        "tag",        "layer",   "active",
                                            "when", "transform", "components", "children"};
constexpr std::string_view kInstanceKeys[] = {"prefab",    "name",       "id",      "tag",
                                              "layer",     "active",     "when",    "transform",
                                              "overrides", "components", "children"};
constexpr std::string_view kWhenKeys[] = {"setting", "is"};
constexpr std::string_view kComponentKeys[] = {"type", "id", "enabled", "fields"};
// There is no "id" here: parseOverride tells parseProperties not to take one, and checkKeys then
// reports it as unknown.
constexpr std::string_view kOverrideKeys[] = {"object", "name",      "tag",       "layer",
                                              "active", "transform", "component", "fields"};
constexpr std::string_view kTransformKeys[] = {"position", "rotation", "scale"};

// Transforms the physics and the renderer can work with. A coordinate beyond 100 km loses
// the centimetres a machine moves by, and products of coordinates near the float's limit turn
// into infinities and then NaN; a scale of zero cannot be undone by a child or a collider, and
// a huge one puts colliders through the ground. Negative scales (mirroring) are fine.
constexpr float kMaxCoordinate = 1e5f;  // m from the parent's origin
constexpr float kMinScale = 1e-4f;      // on every axis, whatever the sign
constexpr float kMaxScale = 1e4f;

std::string numberText(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

// "" when `v` is a usable position or scale, else what is wrong with it.
std::string transformRange(std::string_view key, const Vec3& v) {
    // The value is put into words only when it is wrong: every object of every file comes here.
    const auto value = [&v](int axis) {
        // Indexing the literal picks the axis letter, so axis 1 gives 'y' and the text reads like
        // "2e+06 (axis y)".
        return numberText(v[axis]) + " (axis " + "xyz"[axis] + ")";
    };
    for (int axis = 0; axis < 3; ++axis) {
        const float size = std::fabs(v[axis]);
        // Both range tests are written as a negated "in range" so that NaN, for which every
        // comparison is false, is refused too. The messages repeat the limits as text and must
        // follow the constants. A rotation matches neither key and passes.
        if (key == "position" && !(size <= kMaxCoordinate))
            return value(axis) + " is out of range: a coordinate must be within 100000 m";
        if (key == "scale" && !(size >= kMinScale && size <= kMaxScale))
            return value(axis) +
                   " is out of range: a scale must be between 0.0001 and 10000 in size";
    }
    return "";
}

std::string keyList(Keys keys) {
    std::string out;
    for (std::string_view k : keys) out += (out.empty() ? "" : ", ") + std::string(k);
    return out;
}

// '/' has to stay out of ids: parseInstance joins an instance's id and an inner id with it, and
// unbuilt() cuts ids at it. The ranges are spelled out so the answer does not depend on the
// locale.
bool validId(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.';
    });
}

// "name[2]" -> ("name", 2): the third sibling of that name.
std::pair<std::string_view, int> splitIndex(std::string_view part) {
    // Text that does not end in a well-formed index is taken whole as a name with index 0, so "A"
    // and "A[0]" find the same sibling.
    if (part.size() < 3 || part.back() != ']') return {part, 0};
    const size_t open = part.rfind('[');
    // At least one digit must stand between the brackets. For "a[2]" open is 1 and 3 > 3 is false,
    // so it goes on; for "a[]" 3 > 2 holds and the whole text is the name.
    if (open == std::string_view::npos || open + 2 > part.size() - 1) return {part, 0};
    int index = 0;
    for (size_t i = open + 1; i + 1 < part.size(); ++i) {
        // The size test comes before the multiplication: index is at most 100000 there, so the
        // result is at most 1000009 and cannot overflow an int.
        if (part[i] < '0' || part[i] > '9' || index > 100000) return {part, 0};
        index = index * 10 + (part[i] - '0');
    }
    return {part.substr(0, open), index};
}

// Follows "A/B[1]/C" down from the candidates `level`.
ObjectNode* walkPath(const std::vector<std::unique_ptr<ObjectNode>>* level, std::string_view path) {
    // Each step settles on one node and does not go back: "A/B" looks only in the first A, even
    // when a second A is the one that has a B. An empty path gives null, so a caller that takes ""
    // for the root must test for it first.
    ObjectNode* found = nullptr;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const auto [name, index] = splitIndex(path.substr(0, slash));
        // The rest of the path must be cut off after the name is split from it. For "A/B[1]/C" the
        // rounds see "A", "B[1]" and "C", and the last leaves an empty path that ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        found = nullptr;
        int seen = 0;
        // seen grows only when the name matches, since && skips it otherwise. For "B[1]" among the
        // siblings B, X, B the first B is passed with seen 0 and the third sibling is taken.
        for (const auto& n : *level)
            if (n->name == name && seen++ == index) {
                found = n.get();
                break;
            }
        if (!found) return nullptr;
        level = &found->children;
    }
    return found;
}

std::string str(std::string_view s) {
    return std::string(s);
}

// A reference read from a file, waiting for the end of the file.
struct PendingRef {
    // Stays valid while the tree grows, because nodes are held by unique_ptr and moving the
    // pointer leaves the node where it is.
    ComponentNode* owner;
    // Position of the field in the list fieldsOf() gives for the component; label() looks the name
    // up by it again.
    int field;
    // Position in a list field; a negative value means the field itself is the reference.
    int element;
    FieldKind kind;
    // Tells whether a component is of a type the field can hold; resolveComponent asks it for each
    // candidate.
    bool (*accepts)(Object*);
    // Name of the wanted type for messages and for the "Transform" case; may be null.
    const char* refType;
    const JsonValue* where;
    std::string_view text;  // "@id" or "/path", in the document

    std::string label() const {
        // Gives "Type.field" for a single reference and "Type.field[2]" for element 2 of a list.
        std::string l =
            owner->component->type().name + "." + fieldsOf(*owner->component)[field].name;
        return element < 0 ? l : l + "[" + std::to_string(element) + "]";
    }
};

// The "when" of a conditional object: built when the integer setting is one of the values.
struct Condition {
    std::string_view setting;
    // Kept as 64-bit integers, though readCondition lets in only values that fit 32 bits.
    std::vector<int64_t> values;

    bool holds(const ObjectFile::SettingReader& read) const {
        return std::find(values.begin(), values.end(), read(setting)) != values.end();
    }
};

// Reads one file, once. Nodes go straight into out_, while the members hold what only matters
// until resolve() has run: the references waiting, the ids left out and the conditional nodes.
// Most methods report a fault and carry on, so one read can list several faults.
class Parser {
public:
    // The document must already be in `out` and parsed, as doc_ is bound to it here. Everything is
    // held by reference and has to outlive the parser.
    Parser(ObjectFile& out, LoadErrors& errors, const ObjectFile::SettingReader& settings)
        : out_(out), doc_(*out.document), errors_(errors), settings_(settings) {}

    bool run(ObjectFile::Kind kind) {
        kind_ = kind;
        const JsonValue& root = doc_.root();
        if (kind == ObjectFile::Kind::Prefab) {
            if (auto n = parseObject(root, nullptr, 1)) out_.roots.push_back(std::move(n));
        } else {
            parseScene(root);
        }
        // Must follow the whole walk, as ids and paths may name objects that come later in the
        // file.
        resolve();
        // The height lets a file that uses this one as a prefab check the total depth without
        // walking the copy.
        for (const auto& r : out_.roots) out_.height = std::max(out_.height, r->height());
        // The result rests on failed_ and not on errors_, because that list is shared with the
        // caller and with the prefabs loaded on the way.
        return !failed_;
    }

private:
    // Only records the fault; the caller decides whether to skip the value, drop the entry or go
    // on. A null node gives an empty object path.
    void fault(const JsonValue* at, const ObjectNode* node, std::string field,
               std::string message) {
        failed_ = true;
        errors_.add(doc_.fault(at, node ? node->path() : "", std::move(field), std::move(message)));
    }

    void checkKeys(const JsonValue& j, Keys allowed, const ObjectNode* node, const char* what) {
        for (const JsonValue& m : j)
            if (std::find(allowed.begin(), allowed.end(), m.key()) == allowed.end())
                fault(&m, node, str(m.key()),
                      std::string("unknown key; ") + what + " has " + keyList(allowed));
    }

    void parseScene(const JsonValue& root) {
        if (!root.isObject()) {
            fault(&root, nullptr, "", "a scene file is an object {\"objects\": [...]}");
            return;
        }
        checkKeys(root, kSceneKeys, nullptr, "a scene file");
        const JsonValue* objects = root.find("objects");
        if (!objects || !objects->isArray()) {
            fault(objects ? objects : &root, nullptr, "objects",
                  "a scene file lists its root objects in \"objects\": [...]");
            return;
        }
        for (const JsonValue& o : *objects) {
            // Once the list takes no more faults, reading further entries would tell the user
            // nothing new.
            if (errors_.full()) return;
            if (auto n = parseObject(o, nullptr, 1)) out_.roots.push_back(std::move(n));
        }
    }

    // Null means either a faulty entry or one its condition leaves out, and callers skip both
    // alike. Nulls are returned only before a node exists. Once made, a node is kept, which the
    // raw pointers in the id table, pending_ and conditionalRoots_ depend on.
    std::unique_ptr<ObjectNode> parseObject(const JsonValue& j, ObjectNode* parent, int depth) {
        if (!j.isObject()) {
            fault(&j, parent, "", "an object entry is a JSON object, got " + j.describe());
            return nullptr;
        }
        if (depth > kMaxDepth) {
            fault(&j, parent, "children", "objects nest deeper than " + std::to_string(kMaxDepth));
            return nullptr;
        }
        const JsonValue* when = j.find("when");
        // Decided before anything is built, so a left-out instance does not even load its prefab.
        if (when && !chosen(*when, j, parent)) return nullptr;
        std::unique_ptr<ObjectNode> node =
            j.contains("prefab") ? parseInstance(j, parent, depth) : parsePlain(j, parent, depth);
        // Noted even when no settings are given and every valid condition counts as met, so that a
        // path into a conditional object is refused in that read too.
        if (when && node) conditionalRoots_.insert(node.get());
        return node;
    }

    std::unique_ptr<ObjectNode> parsePlain(const JsonValue& j, ObjectNode* parent, int depth) {
        auto node = std::make_unique<ObjectNode>();
        // Parent and a stand-by name are set before any property is read, because faults found
        // from here on ask the node for its path.
        node->parent = parent;
        node->source = &j;
        node->name = "<unnamed>";
        parseProperties(j, *node, true, true);
        checkKeys(j, kObjectKeys, node.get(), "an object");
        parseParts(j, *node, depth);
        return node;
    }

    // Whether the entry with this "when" is built: always in a read without settings, else
    // when its condition holds. An entry left out is not read further.
    bool chosen(const JsonValue& when, const JsonValue& entry, const ObjectNode* parent) {
        const JsonValue* name = entry.find("name");
        // No node exists yet to ask for its path, so it is put together from the parent's path and
        // the entry's name.
        std::string where = (parent ? parent->path() : "") + "/";
        if (name && name->isString())
            where += name->asString();
        else
            where += entry.contains("prefab") ? "<prefab>" : "<unnamed>";
        Condition condition;
        // A malformed condition drops the entry with a fault and does not note its ids as left
        // out.
        if (!readCondition(when, entry, where, condition)) return false;
        if (!settings_ || condition.holds(settings_)) return true;
        leaveOut(entry);
        return false;
    }

    void parseParts(const JsonValue& j, ObjectNode& node, int depth) {
        if (const JsonValue* c = j.find("components")) parseComponents(*c, node);
        if (const JsonValue* c = j.find("children")) parseChildren(*c, node, depth);
    }

    // name, id, tag, layer, active, transform: those present replace what the node has.
    void parseProperties(const JsonValue& j, ObjectNode& node, bool allowId,
                         bool nameRequired = false) {
        // The name first, so every fault below names the object's path as the file has it.
        const JsonValue* name = j.find("name");
        // A name of the wrong type leaves the node's present name in place. With nameRequired a
        // missing name is a fault as well; an instance or override without one keeps the prefab's
        // name.
        if (name && name->isString())
            node.name = name->asString();
        else if (nameRequired)
            fault(name ? name : &j, &node, "name", "an object needs a name");
        else if (name)
            fault(name, &node, "name", "expected a string, got " + name->describe());
        // Keys not handled here are passed over silently, since each caller runs checkKeys on the
        // same entry.
        for (const JsonValue& v : j) {
            const std::string_view key = v.key();
            if (key == "id" && allowId) {
                if (!v.isString() || !validId(v.asString())) {
                    fault(&v, &node, "id", "an id is a string of letters, digits, '_', '-', '.'");
                    continue;
                }
                node.id = v.asString();
                addId(v, node.id, {&node, nullptr}, &node);
            } else if (key == "tag") {
                if (v.isString())
                    node.tag = v.asString();
                else
                    fault(&v, &node, "tag", "expected a string, got " + v.describe());
            } else if (key == "layer") {
                // The type is tested first, so asInt() is asked only of whole numbers and the
                // range is checked before the value is narrowed to 32 bits.
                if (v.type() == JsonValue::Type::Int && v.asInt() >= 0 && v.asInt() <= kMaxLayer)
                    node.layer = static_cast<int32_t>(v.asInt());
                else
                    fault(&v, &node, "layer", "expected a layer 0..31, got " + v.describe());
            } else if (key == "active") {
                if (v.isBool())
                    node.active = v.asBool();
                else
                    fault(&v, &node, "active", "expected true or false, got " + v.describe());
            } else if (key == "transform") {
                parseTransform(v, node);
            }
        }
    }

    void parseTransform(const JsonValue& t, ObjectNode& node) {
        if (!t.isObject()) {
            fault(&t, &node, "transform", "expected {\"position\", \"rotation\", \"scale\"}");
            return;
        }
        checkKeys(t, kTransformKeys, &node, "a transform");
        // Parts are set one by one: an instance that gives only "position" keeps the prefab's
        // rotation and scale, and a faulty part leaves the old value.
        for (const JsonValue& part : t) {
            const std::string_view key = part.key();
            if (key != "position" && key != "rotation" && key != "scale") continue;
            Vec3 v;
            std::string message;
            if (!FieldReader::readVec3(part, v, message)) {
                fault(&part, &node, "transform." + str(key), message);
                continue;
            }
            if (const std::string range = transformRange(key, v); !range.empty()) {
                fault(&part, &node, "transform." + str(key), range);
                continue;
            }
            if (key == "position") node.position = v;
            // Rotations are written in the file as three Euler angles and kept as a quaternion.
            if (key == "rotation") node.rotation = quatFromEuler(v);
            if (key == "scale") node.scale = v;
        }
    }

    void addId(const JsonValue& where, const std::string& id, RefTarget target,
               const ObjectNode* node) {
        // emplace keeps the first holder of an id and reports the second. Objects, components and
        // the prefixed ids of instances share this one table.
        if (!out_.ids.emplace(id, target).second)
            fault(&where, node, "id", "the id \"" + id + "\" is used twice in the file");
    }

    void parseComponents(const JsonValue& list, ObjectNode& node) {
        if (!list.isArray()) {
            fault(&list, &node, "components", "expected a list [...], got " + list.describe());
            return;
        }
        node.components.reserve(list.size());
        for (size_t i = 0; i < list.size() && !errors_.full(); ++i)
            parseComponent(list[i], node, i);
    }

    void parseComponent(const JsonValue& j, ObjectNode& node, size_t index) {
        // A lambda, so the text is built only when a fault needs it.
        auto slot = [index] { return "components[" + std::to_string(index) + "]"; };
        if (!j.isObject()) {
            fault(&j, &node, slot(), "a component entry is {\"type\": ..., \"fields\": {...}}");
            return;
        }
        const JsonValue* type = j.find("type");
        if (!type || !type->isString()) {
            fault(type ? type : &j, &node, slot(), "a component entry needs a \"type\"");
            return;
        }
        const std::string_view typeName = type->asString();
        if (typeName == "Transform") {
            fault(type, &node, slot(), "the transform is set by the object's \"transform\" key");
            return;
        }
        const TypeInfo* info = TypeRegistry::instance().find(typeName);
        if (!info) {
            fault(type, &node, slot(), "no component type \"" + str(typeName) + "\" is registered");
            return;
        }
        checkKeys(j, kComponentKeys, &node, "a component entry");
        auto c = std::make_unique<ComponentNode>();
        // The component starts as the type's create() makes it, and only fields present in the
        // entry are read over that.
        c->component = info->create();
        c->owner = &node;
        c->source = &j;
        if (const JsonValue* e = j.find("enabled")) {
            if (e->isBool())
                c->component->setEnabled(e->asBool());
            else
                fault(e, &node, info->name + ".enabled",
                      "expected true or false, got " + e->describe());
        }
        if (const JsonValue* id = j.find("id")) {
            if (id->isString() && validId(id->asString())) {
                c->id = id->asString();
                // The target names both the object and the component, so the same id serves an
                // object reference and a component reference. The component's address stays good
                // when the unique_ptr is moved into the list below.
                addId(*id, c->id, {&node, c.get()}, &node);
            } else {
                fault(id, &node, info->name + ".id",
                      "an id is a string of letters, digits, '_', '-', '.'");
            }
        }
        if (const JsonValue* f = j.find("fields")) parseFields(*f, *c, false);
        node.components.push_back(std::move(c));
    }

    void parseFields(const JsonValue& fields, ComponentNode& c, bool overriding) {
        const std::string& type = c.component->type().name;
        if (!fields.isObject()) {
            fault(&fields, c.owner, type, "\"fields\" is an object {\"name\": value, ...}");
            return;
        }
        const std::vector<FieldInfo> infos = fieldsOf(*c.component);
        for (const JsonValue& value : fields) {
            const auto info =
                std::find_if(infos.begin(), infos.end(),
                             [&value](const FieldInfo& f) { return f.name == value.key(); });
            if (info == infos.end()) {
                std::string names;
                for (const FieldInfo& f : infos)
                    names += (names.empty() ? "" : ", ") + std::string(f.name);
                fault(&value, c.owner, type + "." + str(value.key()),
                      "no such field; " + type + " has " + (names.empty() ? "none" : names));
                continue;
            }
            // The position in fieldsOf() identifies the field in pending and resolved references
            // alike, so its order must be the same on each call for a component.
            const int index = static_cast<int>(info - infos.begin());
            // Has to come before the new references are queued, or they would be dropped along
            // with the old ones. An override that asks for no reference still clears what the
            // prefab had.
            if (overriding) dropRefs(&c, index);
            // The buffer is shared by all fields, so what the last one left must go first.
            refs_.clear();
            FieldFault bad;
            if (!FieldReader::read(*info, value, refs_, bad)) {
                fault(bad.where, c.owner, type + "." + str(value.key()) + bad.element, bad.message);
                continue;
            }
            // A list is resolved by the kind of its elements; each request carries its own element
            // position.
            const FieldKind kind = info->kind == FieldKind::List ? info->elementKind : info->kind;
            for (const RefRequest& r : refs_)
                pending_.push_back({&c, index, r.element, kind, info->accepts, info->refTypeName,
                                    r.where, r.where->asString()});
        }
    }

    // An override replaces what the prefab set on this field, references included.
    void dropRefs(const ComponentNode* owner, int field) {
        // The prefab's references came resolved with the clone and sit in out_.refs, while those
        // of an earlier override in this file still wait in pending_. Both have to be searched, or
        // the field would end up with two targets.
        std::erase_if(out_.refs,
                      [&](const NodeRef& r) { return r.owner == owner && r.field == field; });
        std::erase_if(pending_,
                      [&](const PendingRef& r) { return r.owner == owner && r.field == field; });
    }

    void parseChildren(const JsonValue& list, ObjectNode& node, int depth) {
        if (!list.isArray()) {
            fault(&list, &node, "children", "expected a list [...], got " + list.describe());
            return;
        }
        // Counts the children already there, because a cloned prefab root may have some before the
        // instance adds its own.
        node.children.reserve(node.children.size() + list.size());
        for (const JsonValue& c : list) {
            if (errors_.full()) return;
            if (auto n = parseObject(c, &node, depth + 1)) {
                n->parent = &node;
                node.children.push_back(std::move(n));
            }
        }
    }

    // The order of steps matters: the clone's references go into out_ first so that overrides can
    // drop them, the instance's own id is read before the inner ids are prefixed with it, and
    // overrides run before the added parts, so their paths see only what the prefab brought.
    std::unique_ptr<ObjectNode> parseInstance(const JsonValue& j, ObjectNode* parent, int depth) {
        // Safe to dereference only because parseObject comes here just for entries that contain
        // "prefab".
        const JsonValue& pv = *j.find("prefab");
        const JsonValue* name = j.find("name");
        const std::string where = (parent ? parent->path() : "") + "/" +
                                  (name && name->isString() ? str(name->asString()) : "<prefab>");
        auto instanceFault = [&](std::string message) {
            failed_ = true;
            errors_.add(doc_.fault(&pv, where, "prefab", std::move(message)));
        };
        if (!pv.isString()) {
            instanceFault("expected a prefab path, got " + pv.describe());
            return nullptr;
        }
        const std::string path(pv.asString());
        if (std::string why = Assets::checkPath(path); !why.empty() || !path.ends_with(".json")) {
            instanceFault(why.empty() ? "a prefab is a .json file" : why);
            return nullptr;
        }
        if (!Assets::exists(path)) {
            instanceFault("no prefab \"" + path + "\" in " + Assets::root().string());
            return nullptr;
        }
        // Asked before loading, so that a prefab which contains itself is refused with the chain
        // that leads back to it.
        if (std::string loop = Prefabs::loopThrough(path); !loop.empty()) {
            instanceFault("the prefab contains itself: " + loop);
            return nullptr;
        }
        const std::shared_ptr<const ObjectFile> prefab = Prefabs::load(path, errors_);
        if (!prefab) {
            instanceFault("the prefab \"" + path + "\" cannot be used (its faults are listed)");
            return nullptr;
        }
        // The prefab's root takes the instance's own level, hence the -1. At depth 60 a prefab of
        // height 41 ends at level 100 and fits; height 42 would reach 101 and is refused.
        if (depth - 1 + prefab->height > kMaxDepth) {
            instanceFault("objects nest deeper than " + std::to_string(kMaxDepth));
            return nullptr;
        }
        ClonedNodes clone = NodeCloner::clone(*prefab, &j);
        ObjectNode& root = *clone.root;
        root.parent = parent;
        // The id the prefab gave its root must not pass for the instance's own. Left in place, an
        // instance without an id would take the branch below and enter prefixed ids.
        root.id.clear();
        out_.refs.insert(out_.refs.end(), clone.refs.begin(), clone.refs.end());
        parseProperties(j, root, true);
        checkKeys(j, kInstanceKeys, &root, "a prefab instance");
        // With the instance id "gate1", the prefab's "door" becomes "gate1/door", which keeps two
        // instances of one prefab apart. Without an id on the instance the inner ids are not
        // entered, and this file can reach those objects only by path.
        if (!root.id.empty())
            for (const auto& [id, target] : clone.ids) addId(j, root.id + "/" + id, target, &root);
        if (const JsonValue* o = j.find("overrides")) parseOverrides(*o, root);
        parseParts(j, root, depth);
        // The move must be written out: clone.root is a member of a local, which a return does not
        // move by itself, and a unique_ptr cannot be copied.
        return std::move(clone.root);
    }

    // {"setting": KEY, "is": N or [N, ...]}, on an entry with an id, in a scene file.
    bool readCondition(const JsonValue& when, const JsonValue& entry, const std::string& where,
                       Condition& out) {
        // Returns false so that each check can report and leave in one statement.
        auto whenFault = [&](const JsonValue& at, std::string message) {
            failed_ = true;
            errors_.add(doc_.fault(&at, where, "when", std::move(message)));
            return false;
        };
        if (kind_ != ObjectFile::Kind::Scene)
            return whenFault(when, "only a scene's objects are built on a condition");
        const JsonValue* id = entry.find("id");
        if (!id || !id->isString())
            return whenFault(when,
                             "a conditional object needs an \"id\": references reach "
                             "into it by its id");
        // A "when" that is not an object leaves both null and falls into the same message as a
        // missing key.
        const JsonValue* setting = when.isObject() ? when.find("setting") : nullptr;
        const JsonValue* is = when.isObject() ? when.find("is") : nullptr;
        if (!setting || !setting->isString() || setting->asString().empty() || !is)
            return whenFault(when,
                             "expected {\"setting\": \"key\", \"is\": a whole number "
                             "or a list of them}, got " +
                                 when.describe());
        for (const JsonValue& m : when)
            if (std::find(std::begin(kWhenKeys), std::end(kWhenKeys), m.key()) ==
                std::end(kWhenKeys))
                return whenFault(m, "unknown key \"" + str(m.key()) + "\"; a condition has " +
                                        keyList(kWhenKeys));
        out.setting = setting->asString();
        const auto add = [&](const JsonValue& v) {
            if (v.type() != JsonValue::Type::Int || v.asInt() < INT32_MIN || v.asInt() > INT32_MAX)
                return whenFault(v,
                                 "a setting's value is a 32-bit whole number, got " + v.describe());
            out.values.push_back(v.asInt());
            return true;
        };
        // A single number is taken as a list of one: "is": 3 holds for 3 only, "is": [1, 2] for
        // either. An empty list could not hold for any value, so it is a fault.
        if (!is->isArray()) return add(*is);
        if (is->size() == 0) return whenFault(*is, "the list of values is empty");
        for (const JsonValue& v : *is)
            if (!add(v)) return false;
        return true;
    }

    // An entry left out: the ids it gives (its own, those of its components and of the objects
    // below it) name nothing built, so references to them stay empty.
    void leaveOut(const JsonValue& entry) {
        // Conditions further down are not looked at, as nothing below is built whatever they say.
        // An instance gives just its own id here; unbuilt() covers the ids inside its prefab by
        // their prefix.
        if (const JsonValue* id = entry.find("id"); id && id->isString())
            unbuilt_.emplace(id->asString());
        if (const JsonValue* list = entry.find("components"); list && list->isArray())
            for (const JsonValue& c : *list)
                if (const JsonValue* id = c.isObject() ? c.find("id") : nullptr;
                    id && id->isString())
                    unbuilt_.emplace(id->asString());
        if (const JsonValue* list = entry.find("children"); list && list->isArray())
            for (const JsonValue& child : *list)
                if (child.isObject()) leaveOut(child);
    }

    // Whether "@id" names something inside a left-out entry ("level3" or "level3/bar").
    bool unbuilt(std::string_view id) const {
        // Tries the id, then cuts it at the last '/': "level3/bar/x", "level3/bar", "level3". Only
        // whole parts are cut, so "level30" is not taken for something inside "level3".
        for (;;) {
            if (unbuilt_.contains(id)) return true;
            const size_t slash = id.rfind('/');
            if (slash == std::string_view::npos) return false;
            id = id.substr(0, slash);
        }
    }

    // The conditional object `node` is in (itself included), or null.
    const ObjectNode* conditionalAbove(const ObjectNode* node) const {
        // Relies on the parent links being set all the way up, which holds once the tree is read.
        for (; node; node = node->parent)
            if (conditionalRoots_.contains(node)) return node;
        return nullptr;
    }

    void parseOverrides(const JsonValue& list, ObjectNode& root) {
        if (!list.isArray()) {
            fault(&list, &root, "overrides", "expected a list [...], got " + list.describe());
            return;
        }
        // Overrides apply in file order, so a later one wins on the same property, and one that
        // renames an object changes the path the later ones must use.
        for (size_t i = 0; i < list.size() && !errors_.full(); ++i) parseOverride(list[i], root, i);
    }

    void parseOverride(const JsonValue& e, ObjectNode& root, size_t index) {
        const std::string slot = "overrides[" + std::to_string(index) + "]";
        if (!e.isObject()) {
            fault(&e, &root, slot,
                  "an override is {\"object\": ..., \"component\": ..., \"fields\": {...}}");
            return;
        }
        checkKeys(e, kOverrideKeys, &root, "an override");
        ObjectNode* target = &root;
        if (const JsonValue* o = e.find("object")) {
            if (!o->isString()) {
                fault(o, &root, slot + ".object",
                      "expected a path inside the prefab, got " + o->describe());
                return;
            }
            const std::string_view path = o->asString();
            // Paths start at the root's children and leave out the root's own name; an empty or
            // absent path means the root itself.
            target = path.empty() ? &root : walkPath(&root.children, path);
            if (!target) {
                fault(o, &root, slot + ".object", "the prefab has no object \"" + str(path) + "\"");
                return;
            }
        }
        parseProperties(e, *target, false);
        const JsonValue* type = e.find("component");
        const JsonValue* fields = e.find("fields");
        if (!type) {
            if (fields)
                fault(fields, target, slot + ".fields", "fields override a \"component\"; name it");
            return;
        }
        if (!type->isString()) {
            fault(type, target, slot + ".component",
                  "expected a component type name, got " + type->describe());
            return;
        }
        // The type name must match exactly and the first match is taken, so a second component of
        // the same type on that object cannot be overridden.
        const auto c = std::find_if(
            target->components.begin(), target->components.end(),
            [type](const auto& cn) { return cn->component->type().name == type->asString(); });
        if (c == target->components.end()) {
            fault(type, target, slot + ".component",
                  "the object has no " + str(type->asString()) + " component");
            return;
        }
        if (fields) parseFields(*fields, **c, true);
    }

    // Once the whole file is read, every reference must name a node of the right kind.
    void resolve() {
        for (const PendingRef& p : pending_) {
            RefTarget t;
            if (p.text[0] == '@') {
                // The built ids are asked first: two entries with opposite conditions may share an
                // id, and the reference goes to the one that was built. In a read without settings
                // both are built, and the shared id is a fault.
                const auto it = out_.ids.find(str(p.text.substr(1)));
                if (it == out_.ids.end() && unbuilt(p.text.substr(1))) continue;  // stays empty
                if (it == out_.ids.end()) {
                    fault(p.where, p.owner->owner, p.label(),
                          "no object or component has the id \"" + str(p.text.substr(1)) + "\"");
                    continue;
                }
                t = it->second;
            } else {
                // The leading '/' is dropped, and unlike an override's path this one starts with
                // the name of a root object.
                t.object = walkPath(&out_.roots, p.text.substr(1));
                if (!t.object) {
                    fault(p.where, p.owner->owner, p.label(),
                          "no object at the path \"" + str(p.text) + "\"");
                    continue;
                }
                // Whether it is built depends on a setting: the id says so, a path cannot.
                if (const ObjectNode* c = conditionalAbove(t.object)) {
                    fault(p.where, p.owner->owner, p.label(),
                          "the path \"" + str(p.text) + "\" leads into the conditional object " +
                              c->path() + "; reach it by its id \"@" + c->id + "...\"");
                    continue;
                }
            }
            // Starts with the object alone, which is the whole answer for an object reference,
            // even when the id named one of its components. For a component reference
            // resolveComponent fills in the rest.
            NodeRef r{p.owner, p.field, p.element, p.kind, {t.object, nullptr}};
            if (p.kind == FieldKind::ComponentRef && !resolveComponent(p, t, r.target)) continue;
            out_.refs.push_back(r);
        }
    }

    bool resolveComponent(const PendingRef& p, const RefTarget& t, RefTarget& out) {
        const std::string_view wanted = p.refType ? p.refType : "";
        if (wanted == "Transform") {
            // Transforms belong to the object and have no ComponentNode, so the target keeps a
            // null component.
            if (!t.component) return true;  // the object's transform
            fault(p.where, p.owner->owner, p.label(),
                  "\"" + str(p.text) + "\" is a " + t.component->component->type().name +
                      "; a Transform reference names an object");
            return false;
        }
        // An id that names a component means exactly that one; the other components of its object
        // are not tried.
        if (t.component) {
            if (p.accepts(t.component->component.get())) {
                out.component = t.component;
                return true;
            }
            fault(p.where, p.owner->owner, p.label(),
                  "\"" + str(p.text) + "\" is a " + t.component->component->type().name +
                      ", not a " + str(wanted));
            return false;
        }
        // Given only an object, the first component that fits is taken in list order. To reach a
        // second one of the same type, the reference must use that component's id.
        for (const auto& c : t.object->components)
            if (p.accepts(c->component.get())) {
                out.component = c.get();
                return true;
            }
        fault(p.where, p.owner->owner, p.label(),
              "the object " + t.object->path() + " has no " + str(wanted) + " component");
        return false;
    }

    ObjectFile& out_;
    const JsonDocument& doc_;
    LoadErrors& errors_;
    const ObjectFile::SettingReader& settings_;
    // Set by run(); conditions are accepted only when it is Scene.
    ObjectFile::Kind kind_ = ObjectFile::Kind::Scene;
    std::set<std::string, std::less<>> unbuilt_;    // ids given by left-out entries
    std::set<const ObjectNode*> conditionalRoots_;  // built conditional objects
    std::vector<PendingRef> pending_;
    std::vector<RefRequest> refs_;  // reused for every field
    bool failed_ = false;
};

}  // namespace

std::unique_ptr<ObjectFile> ObjectFile::parse(std::string file, std::string text, Kind kind,
                                              LoadErrors& errors, const SettingReader& settings) {
    auto out = std::make_unique<ObjectFile>();
    // The document lives in the file object because nodes keep pointers to the JSON entries they
    // were read from.
    out->document = std::make_unique<JsonDocument>(std::move(file), std::move(text));
    if (!out->document->parse(errors)) return nullptr;
    try {
        // The parser is a temporary and goes away with its working lists; on failure the
        // half-built tree goes with `out`, and only the faults remain.
        if (!Parser(*out, errors, settings).run(kind)) return nullptr;
    } catch (const std::exception& e) {
        // Only an exhausted memory gets here; the file is refused all the same.
        errors.add({out->document->file(), 0, "", "", std::string("cannot read: ") + e.what()});
        return nullptr;
    }
    return out;
}

std::unique_ptr<ObjectFile> ObjectFile::load(std::string_view path, Kind kind, LoadErrors& errors,
                                             const SettingReader& settings) {
    std::string text, why;
    if (!Assets::readText(path, text, why)) {
        errors.add({std::string(path), 0, "", "", why});
        return nullptr;
    }
    return parse(std::string(path), std::move(text), kind, errors, settings);
}

}  // namespace gw
