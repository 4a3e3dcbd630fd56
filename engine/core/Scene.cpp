/*
 * Wraps a build function as a SceneSource whose prepare() cannot fail. The entry keeps the
 * function and makes a new source on each call, so one scene can be loaded repeatedly.
 */
#include "engine/core/Scene.h"

namespace gw {

namespace {
class CodeSceneSource final : public SceneSource {
public:
    explicit CodeSceneSource(std::function<void(Engine&)> build) : build_(std::move(build)) {}
    bool prepare(std::string&) override { return true; }
    void build(Engine& engine) override { build_(engine); }

private:
    std::function<void(Engine&)> build_;
};
}  // namespace

SceneEntry codeScene(std::string name, std::function<void(Engine&)> build) {
    return {std::move(name), [build] { return std::make_unique<CodeSceneSource>(build); }};
}

}  // namespace gw
