#pragma once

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

// Starts loading scene `index` in the background and shows `panel` at once; then, in this frame
// and each one after until the switch, the bar shows the load's progress (the engine's progress
// stops at 0.9 until the switch, which the bar counts as full). A load the engine refuses is
// logged under `who` and the panel goes away again, so the scene stays usable.
gw::Coroutine loadBehindBar(gw::Engine& engine, int index, gw::GameObject* panel, gw::Slider* bar,
                            std::string who);

}  // namespace levelscreen
