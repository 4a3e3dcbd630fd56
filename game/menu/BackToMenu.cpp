/*
 * Puts game time back to normal speed and then loads the menu scene when homeBtn is called.
 */
#include "game/menu/BackToMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"

GW_COMPONENT(BackToMenu);

void BackToMenu::methods(gw::Methods& m) {
    m("homeBtn", &BackToMenu::homeBtn);
}

void BackToMenu::homeBtn() {
    gw::Time::setTimeScale(1);
    engine().loadScene(kMenuScene);
}
