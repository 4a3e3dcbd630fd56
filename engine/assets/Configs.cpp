/*
 * Keeps the list of config files with their classes and turns one file into a validated config.
 * GW_CONFIG objects fill the list through add() during static initialisation; read() finds the
 * entry, loads the text and hands it to parse(), which builds the object, reads its fields and
 * then runs its rules.
 */
#include "engine/assets/Configs.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonDocument.h"
#include "engine/assets/ValidationContext.h"

namespace gw {

namespace {
// A function-local static is built on first use, so registrars in other .cpp files can run in any
// order before main.
std::vector<Configs::Entry>& registry() {
    static std::vector<Configs::Entry> entries;
    return entries;
}
}  // namespace

void Configs::add(std::string file, const ResourceType& type) {
    registry().push_back({std::move(file), &type});
}

std::vector<Configs::Entry> Configs::all() {
    std::vector<Entry> out = registry();
    std::sort(out.begin(), out.end(),
              [](const Entry& a, const Entry& b) { return a.file < b.file; });
    return out;
}

std::string Configs::fileOf(const ResourceType& type) {
    for (const Entry& e : registry())
        if (e.type == &type) return e.file;
    return "";
}

std::unique_ptr<Config> Configs::read(std::string_view file, LoadErrors& errors) {
    const auto entry = std::find_if(registry().begin(), registry().end(),
                                    [file](const Entry& e) { return e.file == file; });
    if (entry == registry().end()) {
        errors.add({std::string(file), 0, "", "", "no config class reads this file"});
        return nullptr;
    }
    std::string text, why;
    if (!Assets::readText(file, text, why)) {
        errors.add({std::string(file), 0, "", "", why});
        return nullptr;
    }
    return parse(std::string(file), std::move(text), *entry->type, errors);
}

std::unique_ptr<Config> Configs::parse(std::string file, std::string text, const ResourceType& type,
                                       LoadErrors& errors) {
    JsonDocument doc(std::move(file), std::move(text));
    if (!doc.parse(errors)) return nullptr;
    if (!doc.root().isObject()) {
        errors.add(
            doc.fault(&doc.root(), "", "", "a config file is an object {\"key\": value, ...}"));
        return nullptr;
    }
    std::unique_ptr<Resource> made = type.create();
    // Until release() below, both pointers hold the same object; when the cast fails, `config` is
    // null and `made` still frees it.
    std::unique_ptr<Config> config(dynamic_cast<Config*>(made.get()));
    if (!config) {
        errors.add(doc.fault(&doc.root(), "", "", type.name + " is not a config class"));
        return nullptr;
    }
    made.release();
    // The rules run on a config whose fields all read, so each fault is the file's own.
    LoadErrors faults;
    if (config->read(doc, faults)) {
        ValidationContext rules(faults);
        rules.enter(doc.file(), &doc.root(), "", "", &doc.root());
        config->validate(rules);
    }
    // The faults were gathered apart from `errors`, so entries the caller already holds cannot
    // make this config fail.
    for (const LoadError& e : faults.all()) errors.add(e);
    return faults.empty() ? std::move(config) : nullptr;
}

}  // namespace gw
