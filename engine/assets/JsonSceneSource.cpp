#include "engine/assets/JsonSceneSource.h"

#include "engine/assets/NodeBuilder.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gw {

JsonSceneSource::JsonSceneSource(std::string path) : path_(std::move(path)) {}

JsonSceneSource::JsonSceneSource(std::string label, std::string text)
    : path_(std::move(label)), text_(std::move(text)) {}

bool JsonSceneSource::prepare(std::string& error) {
    // A conditional instance is built when the stored setting says so at this moment: the
    // construction and racing scenes build only the level the menu stored.
    const ObjectFile::SettingReader settings = [](std::string_view key) {
        return PlayerPrefs::GetInt(key, 0);
    };
    file_ = text_ ? ObjectFile::parse(path_, *text_, ObjectFile::Kind::Scene, faults_, settings)
                  : ObjectFile::load(path_, ObjectFile::Kind::Scene, faults_, settings);
    if (file_) return true;
    error = faults_.summary();
    return false;
}

void JsonSceneSource::build(Engine& engine) {
    if (!file_) return;
    NodeBuilder::build(engine, file_->roots, file_->refs);
    file_.reset();
}

SceneEntry jsonScene(std::string name, std::string path) {
    return {std::move(name), [path] { return std::make_unique<JsonSceneSource>(path); }};
}

}  // namespace gw
