/*
 * Turns resource files into objects of registered classes and shares one object per name. loadAny
 * goes from name to path, then through read, parse and build, and caches the result only when all
 * of them succeed. build checks the shape of the file, makes an empty resource from the registry
 * and fills it by matching JSON members against the fields the resource declares. Faults are
 * gathered in a list, which loadAny puts in the log.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/JsonDocument.h"
#include "engine/core/Log.h"

namespace gw {

namespace {

struct Cache {
    uint64_t generation = 0;
    std::map<std::string, std::shared_ptr<Resource>, std::less<>> loaded;
};

Cache& cache() {
    static Cache c;
    if (c.generation != Assets::generation()) {
        // Only the cache's share is dropped; a resource that a caller still holds lives on.
        c.loaded.clear();
        c.generation = Assets::generation();
    }
    return c;
}

// "resources/puzzle/Board.json" -> "puzzle/Board".
std::string nameOf(const std::string& file) {
    std::string n = file;
    // 10 is the length of "resources/" and 5 that of ".json"; a name lacking either one keeps that
    // end unchanged.
    if (n.starts_with("resources/")) n.erase(0, 10);
    if (n.ends_with(".json")) n.resize(n.size() - 5);
    return n;
}

// Copies the field descriptions out so they can be searched by name. Their pointers lead into the
// resource, which must outlive their use.
struct Collect final : Fields {
    std::vector<FieldInfo> out;
    void visit(const FieldInfo& f) override { out.push_back(f); }
};

// Goes on past a fault, so one pass reports the faults of all members, and returns false if there
// was one. With nested, an object is taken as a group and not as a field's value.
bool readMembers(const JsonDocument& doc, const JsonValue& object,
                 const std::vector<FieldInfo>& info, LoadErrors& errors, const std::string& label,
                 const std::string& prefix, bool nested) {
    bool ok = true;
    std::vector<RefRequest> refs;
    for (const JsonValue& value : object) {
        const std::string name = prefix + std::string(value.key());
        if (nested && value.isObject()) {
            // The call stands left of && so that it runs even after an earlier fault. With prefix
            // "ui." and key "size", a member "x" inside is looked up as "ui.size.x".
            ok = readMembers(doc, value, info, errors, label, name + ".", nested) && ok;
            continue;
        }
        const auto field = std::find_if(info.begin(), info.end(),
                                        [&name](const FieldInfo& f) { return f.name == name; });
        FieldFault bad;
        if (field == info.end()) {
            errors.add(doc.fault(&value, "", label + name, "no such field"));
            ok = false;
        } else if (!FieldReader::read(*field, value, refs, bad)) {
            errors.add(doc.fault(bad.where, "", label + name + bad.element, bad.message));
            ok = false;
        } else if (!refs.empty()) {
            errors.add(doc.fault(refs.front().where, "", label + name,
                                 "a resource holds no references to scene objects"));
            // Emptied so that the next member is not blamed for this one's references.
            refs.clear();
            ok = false;
        }
    }
    return ok;
}

}  // namespace

// A false result can leave the resource partly filled, which is why build then drops it.
bool Resources::readFields(const JsonDocument& doc, const JsonValue& fields, Resource& r,
                           LoadErrors& errors, const std::string& label, bool nested) {
    Collect collect;
    r.fields(collect);
    return readMembers(doc, fields, collect.out, errors, label, "", nested);
}

std::unique_ptr<Resource> Resources::parse(std::string file, std::string text, LoadErrors& errors) {
    JsonDocument doc(std::move(file), std::move(text));
    if (!doc.parse(errors)) return nullptr;
    return build(doc, errors);
}

std::unique_ptr<Resource> Resources::build(const JsonDocument& doc, LoadErrors& errors) {
    const JsonValue& root = doc.root();
    const JsonValue* type = root.find("type");
    if (!type || !type->isString()) {
        // The fault points at the "type" entry when that is not a string, and at the root when it
        // is missing.
        errors.add(doc.fault(type ? type : &root, "", "type",
                             "a resource file is {\"type\": ..., \"fields\": {...}}"));
        return nullptr;
    }
    for (const JsonValue& m : root)
        if (m.key() != "type" && m.key() != "fields") {
            errors.add(doc.fault(&m, "", std::string(m.key()),
                                 "unknown key; a resource file has type, fields"));
            return nullptr;
        }
    const ResourceType* info = ResourceRegistry::instance().find(type->asString());
    if (!info) {
        errors.add(
            doc.fault(type, "", "type",
                      "no resource type \"" + std::string(type->asString()) + "\" is registered"));
        return nullptr;
    }
    std::unique_ptr<Resource> r = info->create();
    r->name_ = nameOf(doc.file());
    const JsonValue* f = root.find("fields");
    // "fields" may be left out: the resource then keeps the values it was created with.
    if (!f) return r;
    if (!f->isObject()) {
        errors.add(doc.fault(f, "", "fields", "\"fields\" is an object {\"name\": value, ...}"));
        return nullptr;
    }
    if (!readFields(doc, *f, *r, errors, r->type().name + ".", false)) return nullptr;
    return r;
}

std::unique_ptr<Resource> Resources::read(std::string_view path, LoadErrors& errors) {
    std::string text, why;
    if (!Assets::readText(path, text, why)) {
        errors.add({std::string(path), 0, "", "", why});
        return nullptr;
    }
    return parse(std::string(path), std::move(text), errors);
}

// A failure is not cached, so the next call for that name tries the file and logs again.
std::shared_ptr<Resource> Resources::loadAny(std::string_view name) {
    Cache& c = cache();
    if (const auto it = c.loaded.find(name); it != c.loaded.end()) return it->second;
    const std::string path = "resources/" + std::string(name) + ".json";
    // checkPath gives a non-empty text for a path it refuses; such a name is reported like a
    // missing file, and exists is not asked.
    if (!Assets::checkPath(path).empty() || !Assets::exists(path)) {
        Log::warning("resource: no resource \"" + std::string(name) + "\" (" + path + ")");
        return nullptr;
    }
    LoadErrors errors;
    std::shared_ptr<Resource> r = read(path, errors);
    if (!r) {
        Log::error("resource: " + std::string(name) + " not loaded: " + errors.summary());
        return nullptr;
    }
    c.loaded.emplace(std::string(name), r);
    return r;
}

// The resource stays in the cache, so a later load with its real type still gets it.
void Resources::reportWrongType(std::string_view name, const Resource& r, const char* wanted) {
    Log::warning("resource: \"" + std::string(name) + "\" is a " + r.type().name + ", not a " +
                 wanted);
}

// After this, loading a name again makes a new object, separate from the one earlier callers may
// still hold.
void Resources::clearCache() {
    cache().loaded.clear();
}

}  // namespace gw
