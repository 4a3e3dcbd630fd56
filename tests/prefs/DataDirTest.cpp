/*
 * Checks how defaultDataDir() picks its folder from XDG_DATA_HOME and HOME. Each table row puts
 * both variables in place through scoped overrides, asks for the folder, and lets the overrides
 * restore the environment before the next row.
 */
#include "engine/prefs/DataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace gw {
namespace {

// Sets (or unsets) an environment variable for one scope.
class EnvOverride {
public:
    EnvOverride(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied before the change, since setenv and unsetenv may invalidate the
        // pointer getenv returned. An empty optional means the variable was unset, so the
        // destructor unsets it again.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvOverride() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    // Not copied: the name must outlive the override, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirTest, TheDataFolderFollowsTheXdgRules) {
    struct Case {
        const char* what;
        std::optional<std::string> xdgDataHome;
        std::string home;
        std::string expected;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME wins", "/data/xdg", "/home/p", "/data/xdg/groundwork"},
        {"unset falls back to HOME", std::nullopt, "/home/p", "/home/p/.local/share/groundwork"},
        {"empty counts as unset", "", "/home/p", "/home/p/.local/share/groundwork"},
        {"a relative one is ignored", "rel/xdg", "/home/p", "/home/p/.local/share/groundwork"},
    };
    for (const Case& c : cases) {
        EnvOverride xdg("XDG_DATA_HOME", c.xdgDataHome);
        EnvOverride home("HOME", c.home);
        EXPECT_EQ(defaultDataDir(), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace gw
