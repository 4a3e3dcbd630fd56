#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Coroutine.h"

namespace gw {
class AudioSource;
class Canvas;
class Engine;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace gw

// What the level screens of the modes share: the countdown's text, the backdrop sized to the
// canvas, and the way out to another scene behind the loading bar.
namespace levelscreen {

// "0" + minutes + ":" (or ":0" under ten seconds) + seconds, of a time rounded to the
// millisecond; a time below zero shows as zero. 125.7 s reads 02:05, 600 s 010:00.
std::string countdownText(float seconds);

// The image's width set to `share` of the canvas's width, its anchors kept; either missing
// leaves it alone.
void sizeToCanvas(gw::Image* image, const gw::Canvas* canvas, float share);

// A mode's music at the menu's stored volume ("musicvalue") divided by 2.5, after the debug
// line "music value" and that value.
void playLevelMusic(gw::AudioSource* music);

// The coin balance the settings store holds ("coins", 0 when absent).
int32_t storedCoins();
// A label showing a number; a missing label is left alone.
void showNumber(gw::Text* label, int32_t value);
// Restarts every tween animation on the label's object, from its beginning.
void replayTweens(gw::Text* label);

// What a finish panel shows once double coins have paid the win a second time: after 2 s of
// game time `extraPanel` goes, `rewardText` replays its tweens reading twice the win, and 1 s
// later `totalText` reads the stored coins and replays its own.
gw::Coroutine showDoubledWin(gw::GameObject* extraPanel, gw::Text* rewardText, gw::Text* totalText,
                             int32_t win);

// Starts loading scene `index` in the background and shows `panel` at once; then, in this frame
// and each one after until the switch, the bar shows the load's progress (the engine's progress
// stops at 0.9 until the switch, which the bar counts as full). A load the engine refuses is
// logged under `who` and the panel goes away again, so the scene stays usable.
gw::Coroutine loadBehindBar(gw::Engine& engine, int index, gw::GameObject* panel, gw::Slider* bar,
                            std::string who);

}  // namespace levelscreen
