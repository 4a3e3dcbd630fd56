/*
 * Checks an assets folder from end to end and gathers the faults into one report. validateAssets()
 * points the asset root at the folder, then goes through the scene list, scenes, prefabs,
 * resources, configs and media in that order. Object files are built into a throwaway engine
 * before their components' rules run; a resource gets an empty engine. Each step fills a
 * LoadErrors of its own, which collect() merges into the report, and runValidator() prints the
 * result.
 */
#include "engine/assets/Validator.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "engine/assets/Assets.h"
#include "engine/assets/BuildList.h"
#include "engine/assets/Configs.h"
#include "engine/assets/JsonDocument.h"
#include "engine/assets/MediaChecks.h"
#include "engine/assets/NodeBuilder.h"
#include "engine/assets/ObjectFile.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Engine.h"

namespace gw {

namespace {

// Points the asset root at the checked folder while the check runs.
class RootScope {
public:
    // old_ is saved before setRoot() changes the root. An empty `dir` leaves the root alone, and
    // the destructor then has nothing to restore.
    explicit RootScope(const std::string& dir) : old_(Assets::root()), swapped_(!dir.empty()) {
        if (swapped_) Assets::setRoot(dir);
    }
    ~RootScope() {
        if (swapped_) Assets::setRoot(old_);
    }
    // A copy would put the old root back as soon as it was destroyed, while the check was still
    // running.
    RootScope(const RootScope&) = delete;
    RootScope& operator=(const RootScope&) = delete;

private:
    std::filesystem::path old_;
    bool swapped_;
};

// Asset paths of the .json files below `folder`, sorted so reports read the same every run.
std::vector<std::string> jsonFiles(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    const std::filesystem::path base = Assets::root();
    // With the error_code forms a missing folder does not throw: the loop is skipped and the list
    // stays empty. An error further on ends the walk with the files found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(base / folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            out.push_back(it->path().lexically_relative(base).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

void runRules(ObjectNode& node, const std::string& file, ValidationContext& ctx) {
    for (const auto& c : node.components) {
        // Faults take their place from the context, so enter() must come before validate(). No
        // field values are passed, so a fault gets the line of the component's entry.
        ctx.enter(file, c->source, node.path(), c->built->type().name);
        c->built->validate(ctx);
    }
    for (const auto& child : node.children) runRules(*child, file, ctx);
}

void checkObjectFile(const std::string& path, ObjectFile::Kind kind, LoadErrors& faults) {
    std::unique_ptr<ObjectFile> file = kind == ObjectFile::Kind::Prefab
                                           ? Prefabs::read(path, faults)
                                           : ObjectFile::load(path, kind, faults);
    if (!file) return;
    Engine world;
    // Must come before build(), so that the objects are checked as built without being woken.
    world.holdLifecycle();
    NodeBuilder::build(world, file->roots, file->refs);
    ValidationContext ctx(world, faults);
    // The rules look at objects inside `world`, so they have to run before it goes out of scope.
    for (const auto& root : file->roots) runRules(*root, path, ctx);
}

void checkResource(const std::string& path, LoadErrors& faults) {
    std::string text, why;
    if (!Assets::readText(path, text, why)) {
        faults.add({path, 0, "", "", why});
        return;
    }
    // `doc` has to outlive the rules: the context keeps a pointer to its root for line numbers.
    JsonDocument doc(path, std::move(text));
    if (!doc.parse(faults)) return;
    std::unique_ptr<Resource> r = Resources::build(doc, faults);
    if (!r) return;
    Engine world;
    ValidationContext ctx(world, faults);
    ctx.enter(path, &doc.root(), "", r->type().name);
    r->validate(ctx);
}

void collect(const LoadErrors& from, ValidationReport& report) {
    for (const LoadError& e : from.all()) {
        const std::string text = e.text();
        // Faults with the same text are reported once, even when they come from different steps;
        // the first one keeps its position.
        const bool seen = std::any_of(report.faults.begin(), report.faults.end(),
                                      [&text](const LoadError& f) { return f.text() == text; });
        if (!seen) report.faults.push_back(e);
    }
}

}  // namespace

ValidationReport validateAssets(const std::string& assetsDir) {
    // Declared first and so destroyed last: the old root comes back on every return, after all the
    // work that reads files.
    RootScope scope(assetsDir);
    ValidationReport report;
    std::error_code ec;
    // Without a folder the report holds this one fault and counts 0 files, so runValidator()
    // returns 1.
    if (!std::filesystem::is_directory(Assets::root(), ec)) {
        report.faults.push_back({Assets::root().string(), 0, "", "", "no such assets folder"});
        return report;
    }
    LoadErrors list;
    BuildList::read(list);
    collect(list, report);
    // Counted whether or not the list could be read, as are the files below.
    report.files++;
    const std::pair<const char*, ObjectFile::Kind> objectFolders[] = {
        {"scenes", ObjectFile::Kind::Scene}, {"prefabs", ObjectFile::Kind::Prefab}};
    for (const auto& [folder, kind] : objectFolders)
        for (const std::string& path : jsonFiles(folder)) {
            // A fresh list for each file, so collect() does not go through earlier files' faults
            // again.
            LoadErrors faults;
            checkObjectFile(path, kind, faults);
            collect(faults, report);
            report.files++;
        }
    for (const std::string& path : jsonFiles("resources")) {
        LoadErrors faults;
        checkResource(path, faults);
        collect(faults, report);
        report.files++;
    }
    // The configs the program reads; a folder without one runs on that config's defaults.
    for (const Configs::Entry& config : Configs::all()) {
        if (!Assets::exists(config.file)) continue;
        LoadErrors faults;
        Configs::read(config.file, faults);
        collect(faults, report);
        report.files++;
    }
    LoadErrors media;
    report.files += checkMediaFiles(media);
    collect(media, report);
    return report;
}

int runValidator(const std::string& assetsDir) {
    return runValidator(assetsDir, std::cout);
}

int runValidator(const std::string& assetsDir, std::ostream& out) {
    const ValidationReport report = validateAssets(assetsDir);
    for (const LoadError& e : report.faults) out << e.text() << "\n";
    out << "validate: " << report.files << " files checked, " << report.faults.size()
        << " faults\n";
    return report.faults.empty() ? 0 : 1;
}

}  // namespace gw
