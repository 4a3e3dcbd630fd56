#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"

namespace gw::test {

// A folder under tests/assets/fixtures.
inline std::string fixtureDir(const std::string& name) {
    return std::string(GW_FIXTURES_DIR) + "/" + name;
}

// Points the asset root at a fixture folder for the life of a test.
class FixtureRoot {
public:
    explicit FixtureRoot(const std::string& name) : old_(Assets::root()) {
        Assets::setRoot(fixtureDir(name));
    }
    ~FixtureRoot() { Assets::setRoot(old_); }
    FixtureRoot(const FixtureRoot&) = delete;
    FixtureRoot& operator=(const FixtureRoot&) = delete;

private:
    std::filesystem::path old_;
};

}  // namespace gw::test
