/*
 * Reads the game's scene list from its JSON asset and turns it into the entries the engine loads
 * scenes from. The text is parsed, each entry is checked against its place in the list, and the
 * accepted name and file pairs become scene sources in the same order. Faults are gathered along
 * the way and handed back as one summary. The list is all or nothing: a single bad entry leaves it
 * empty.
 */
#include "engine/assets/BuildList.h"

#include "engine/assets/Assets.h"
#include "engine/assets/JsonDocument.h"
#include "engine/assets/JsonSceneSource.h"

namespace gw {

namespace {

// Stops at the entry's first fault and returns false; `out` is written only once all the checks
// have passed.
bool readEntry(const JsonDocument& doc, const JsonValue& e, size_t index, BuildList::Scene& out,
               LoadErrors& errors) {
    const std::string slot = "scenes[" + std::to_string(index) + "]";
    // Records a fault under a label such as "scenes[2].file" and returns false, so a check can
    // report and leave in one statement. For a missing key the callers pass the entry itself as
    // the place.
    auto bad = [&](const JsonValue* at, std::string_view field, const std::string& message) {
        std::string label = slot;
        if (!field.empty()) label.append(".").append(field);
        errors.add(doc.fault(at, "", std::move(label), message));
        return false;
    };
    if (!e.isObject()) return bad(&e, "", "a scene entry is {\"index\", \"name\", \"file\"}");
    // Runs before the required keys are looked up, so a misspelt key is reported as unknown rather
    // than as a missing one.
    for (const JsonValue& m : e)
        if (m.key() != "index" && m.key() != "name" && m.key() != "file")
            return bad(&m, m.key(), "unknown key; a scene entry has index, name, file");
    const JsonValue* i = e.find("index");
    if (!i || i->type() != JsonValue::Type::Int || i->asInt() != static_cast<int64_t>(index))
        return bad(i ? i : &e, "index",
                   "the entry's index must be its place in the list, " + std::to_string(index));
    const JsonValue* name = e.find("name");
    if (!name || !name->isString() || name->asString().empty())
        return bad(name ? name : &e, "name", "a scene needs a name");
    const JsonValue* file = e.find("file");
    if (!file || !file->isString()) return bad(file ? file : &e, "file", "a scene needs a file");
    const std::string path(file->asString());
    // The existence check also applies the asset path rules, so an empty, absolute or ".." path
    // ends here with the same message.
    if (!Assets::exists(path)) return bad(file, "file", "no scene file \"" + path + "\"");
    out = {std::string(name->asString()), path};
    return true;
}

}  // namespace

std::vector<BuildList::Scene> BuildList::read(LoadErrors& errors) {
    std::string text, why;
    if (!Assets::readText(kFile, text, why)) {
        errors.add({kFile, 0, "", "", why});
        return {};
    }
    JsonDocument doc(kFile, std::move(text));
    if (!doc.parse(errors)) return {};
    const JsonValue& root = doc.root();
    const JsonValue* list = root.find("scenes");
    if (!list || !list->isArray()) {
        errors.add(
            doc.fault(list ? list : &root, "", "scenes", "the scene list is {\"scenes\": [...]}"));
        return {};
    }
    if (list->size() == 0) {
        errors.add(doc.fault(list, "", "scenes",
                             "the scene list is empty; the game starts its first scene"));
        return {};
    }
    std::vector<Scene> scenes(list->size());
    bool ok = true;
    for (size_t i = 0; i < list->size(); ++i)
        ok = readEntry(doc, (*list)[i], i, scenes[i], errors) && ok;
    if (!ok) scenes.clear();
    return scenes;
}

std::vector<SceneEntry> loadBuildList(std::string& error) {
    LoadErrors errors;
    std::vector<SceneEntry> entries;
    // The order is kept, so an entry's position here equals the index written in the file.
    for (const BuildList::Scene& s : BuildList::read(errors))
        entries.push_back(jsonScene(s.name, s.file));
    error = errors.summary();
    return entries;
}

}  // namespace gw
