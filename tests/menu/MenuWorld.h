#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/TavreloSDK.h"
#include "game/menu/mainmenumanager.h"
#include "tests/boot/GameWorld.h"

namespace gw::test {

// The menu as a later launch reaches it: through the boot scene with the consent answer stored,
// so the services run and events reach the analytics client. A test may seed the store first.
struct MenuWorld : GameWorld {
    explicit MenuWorld(const std::string& services = "") : GameWorld(services) {}

    bool open() {
        if (!bootToMenu()) return false;
        frames(1);  // the menu's start
        manager = mainmenumanager::instance();
        EXPECT_NE(manager, nullptr);
        return manager != nullptr;
    }

    TavreloSDK* facade() { return TavreloSDK::Instance(); }
    std::string sprite(const std::string& path) { return component<Image>(path)->sprite.path; }
    std::string text(const std::string& path) { return component<Text>(path)->text; }
    bool sent(const std::string& event) { return analytics().sent(event); }

    mainmenumanager* manager = nullptr;
};

class MenuFixture : public ::testing::Test, public MenuWorld {
protected:
    void SetUp() override { ASSERT_TRUE(open()); }
};

}  // namespace gw::test
