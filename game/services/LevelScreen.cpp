/*
 * Small steps the level scenes call for their countdown, backdrop, music, coin labels and exit,
 * kept as free functions with no state of their own. Music volume and coin balance are read from
 * the settings store at the moment of use. The two coroutines spread their work over later frames:
 * showDoubledWin builds on the label helpers above it, loadBehindBar on the engine's background
 * load. A missing label, image, panel or bar is skipped, so a scene may leave such parts out.
 */
#include "game/services/LevelScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/SavedKeys.h"

namespace levelscreen {

namespace {
// A background load reports this progress once only the switch remains.
constexpr float kLoadedProgress = 0.9f;
// The modes play their music at the menu's volume divided by this.
constexpr float kMusicDivisor = 2.5f;
// Seconds of game time from the double-coins reward to the doubled win, and on to the total.
constexpr double kExtraCoinsSeconds = 2.0;
constexpr double kTotalSeconds = 1.0;
}  // namespace

std::string countdownText(float seconds) {
    // Rounding to milliseconds comes before the cut to whole seconds: 59.9996 s becomes 60000 ms
    // and reads 01:00, while 59.9 s reads 00:59. A NaN fails the comparison and reads 00:00.
    const long long ms = seconds > 0.f ? std::llround(static_cast<double>(seconds) * 1000.0) : 0;
    const long long minutes = ms / 60000;
    const long long secs = (ms / 1000) % 60;
    return "0" + std::to_string(minutes) + (secs >= 10 ? ":" : ":0") + std::to_string(secs);
}

void sizeToCanvas(gw::Image* image, const gw::Canvas* canvas, float share) {
    if (!image || !canvas) return;
    auto* rect = image->gameObject().getComponent<gw::RectTransform>();
    if (!rect) return;
    const auto* canvasRect = canvas->gameObject().getComponent<gw::RectTransform>();
    // A canvas object without a RectTransform gives the canvas's own size instead.
    const float width = canvasRect ? canvasRect->width() : canvas->size().x;
    rect->setSizeWithCurrentAnchors(gw::RectTransform::Axis::Horizontal, share * width);
}

void playLevelMusic(gw::AudioSource* music) {
    const float value = gw::PlayerPrefs::GetFloat(SavedKeys::musicvalue, 0.f);
    char number[32];
    std::snprintf(number, sizeof number, "%g", static_cast<double>(value));
    gw::Log::info(std::string("music value ") + number);
    // A stored 0.5 plays at 0.2; with nothing stored the value is 0 and the source is silent.
    if (music) music->setVolume(value / kMusicDivisor);
}

int32_t storedCoins() {
    return gw::PlayerPrefs::GetInt(SavedKeys::coins, 0);
}

void showNumber(gw::Text* label, int32_t value) {
    if (label) label->text = std::to_string(value);
}

void replayTweens(gw::Text* label) {
    if (!label) return;
    for (gw::TweenAnimation* a : label->gameObject().getComponents<gw::TweenAnimation>())
        a->restart();
}

gw::Coroutine showDoubledWin(gw::GameObject* extraPanel, gw::Text* rewardText, gw::Text* totalText,
                             int32_t win) {
    // Held by reference, so a part the scene has lost meanwhile is skipped.
    const gw::Ref<gw::GameObject> panel(extraPanel);
    const gw::Ref<gw::Text> reward(rewardText), total(totalText);
    co_await gw::WaitForSeconds(kExtraCoinsSeconds);
    if (panel) panel->setActive(false);
    replayTweens(reward.get());
    showNumber(reward.get(), 2 * win);
    co_await gw::WaitForSeconds(kTotalSeconds);
    // Read after both waits, so the label shows the balance as it stands now. The win is not added
    // here: its second payment must already be in the store.
    showNumber(total.get(), storedCoins());
    replayTweens(total.get());
}

// `who` is taken by value because it is used after the coroutine has been suspended, when a
// caller's temporary would be gone.
gw::Coroutine loadBehindBar(gw::Engine& engine, int index, gw::GameObject* panel, gw::Slider* bar,
                            std::string who) {
    const std::shared_ptr<gw::AsyncOperation> load = engine.loadSceneAsync(index);
    if (panel) panel->setActive(true);
    while (load && !load->isDone) {
        // Progress 0.45 fills half the bar; the clamp keeps it at full if progress goes past 0.9.
        if (bar) bar->setValue(std::clamp(load->progress / kLoadedProgress, 0.f, 1.f));
        co_await gw::NextFrame();
    }
    // On success the panel is left showing. A null operation skips both the loop and this return
    // and ends in the error path.
    if (load && load->isDone && !load->failed) co_return;
    // A refused load: the scene stays.
    gw::Log::error(who + ": scene " + std::to_string(index) +
                   " could not be loaded: " + engine.lastSceneError());
    if (panel) panel->setActive(false);
}

}  // namespace levelscreen
