/*
 * Turns scene fields into a tween and drives it through a handle. Waking builds the tween, and
 * starting plays it if autoPlay is set. play() and restart() build it on demand, so they also work
 * after a kill, while pause() and resume() act only on one that exists. Auto-kill is turned off,
 * which lets a finished tween be replayed.
 */
#include "engine/fx/TweenAnimation.h"

#include <string_view>

#include "engine/core/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/Tweens.h"

namespace gw {

GW_COMPONENT(TweenAnimation);

namespace {
const EnumNames kTypeNames{{"move", "localMove", "rotate", "localRotate", "scale", "fade"}};
}  // namespace

void TweenAnimation::fields(Fields& f) {
    Component::fields(f);
    f.enumeration("tweenType", tweenType, kTypeNames);
    f("target", target)("endValue", endValue)("endAlpha", endAlpha);
    f("duration", duration)("delay", delay);
    f.enumeration("ease", ease, easeNames());
    f("loops", loops);
    f.enumeration("loopType", loopType, loopTypeNames());
    f.enumeration("rotateMode", rotateMode, rotateModeNames());
    f("relative", relative)("from", from)("autoPlay", autoPlay)("unscaledTime", unscaledTime);
}

void TweenAnimation::awake() {
    // Made paused at once, so a "from" animation shows its first pose before it plays.
    if (ensureTween() && !autoPlay) tween_.pause();
}

void TweenAnimation::start() {
    if (autoPlay) play();
}

// The completion callback captures `this`, and the tween's state is not owned by this component,
// so the tween must be dead before the component goes.
void TweenAnimation::onDestroy() {
    tween_.kill();
}

void TweenAnimation::play() {
    if (!ensureTween()) return;
    // play() alone can't revive a completed tween; restart() returns it to its start values and
    // runs the delay again.
    if (tween_.isComplete())
        tween_.restart();
    else
        tween_.play();
}

void TweenAnimation::pause() {
    tween_.pause();
}

void TweenAnimation::resume() {
    if (tween_.isActive() && !tween_.isComplete()) tween_.play();
}

void TweenAnimation::restart() {
    if (ensureTween()) tween_.restart();
}

void TweenAnimation::kill() {
    tween_.kill();
}

// Returns true when a live tween exists, building one if needed. A new tween takes the field
// values of that moment; later edits to the fields don't reach it until it is killed and built
// again.
bool TweenAnimation::ensureTween() {
    if (tween_.isActive()) return true;
    // A target that was set but has been destroyed is an error, unlike an empty one, which means
    // this object. Without this test the fallback below could animate the wrong object.
    if (target.isStale()) {
        Log::warning("TweenAnimation " + gameObject().path() + ": its target is gone");
        return false;
    }
    GameObject& on = target ? *target : gameObject();
    tween_ = makeTween(on);
    if (!tween_.isActive()) return false;
    tween_.setEase(ease)
        .setDelay(delay)
        .setLoops(loops, loopType)
        .setRotateMode(rotateMode)
        .setRelative(relative)
        .setUnscaled(unscaledTime)
        .setAutoKill(false)
        .onComplete([this] { completed.invoke(); });
    // Must follow the chain above: from() captures both ends at once, using the relative and
    // rotate mode settings. A fade reads only x of the vector.
    if (from) tween_.from(tweenType == TweenAnimationType::Fade ? Vec3(endAlpha) : endValue);
    return true;
}

// An unknown type gives an empty handle, which ensureTween() sees as inactive and reports as
// failure.
Tween TweenAnimation::makeTween(GameObject& on) {
    Transform& t = on.transform();
    switch (tweenType) {
        case TweenAnimationType::Move:
            return Tweens::move(t, endValue, duration);
        case TweenAnimationType::LocalMove:
            return Tweens::localMove(t, endValue, duration);
        case TweenAnimationType::Rotate:
            return Tweens::rotate(t, endValue, duration);
        case TweenAnimationType::LocalRotate:
            return Tweens::localRotate(t, endValue, duration);
        case TweenAnimationType::Scale:
            return Tweens::scale(t, endValue, duration);
        case TweenAnimationType::Fade:
            return makeFade(on);
    }
    return {};
}

// Finds the colour through the components' declared fields, so any component with a matching field
// can fade without this code knowing its type.
Tween TweenAnimation::makeFade(GameObject& on) {
    for (const auto& c : on.components()) {
        if (c.get() == this) continue;
        for (const FieldInfo& f : fieldsOf(*c)) {
            if (f.kind != FieldKind::Color || std::string_view(f.name) != "color") continue;
            auto* colour = static_cast<Color*>(f.ptr);
            // The setter writes through a raw pointer into the component, so the component is
            // passed along as the value's owner. Fading starts from the alpha found now.
            return Tweens::value(*c, colour->a, endAlpha, duration,
                                 [colour](float a) { colour->a = a; });
        }
    }
    Log::warning("TweenAnimation " + gameObject().path() + ": nothing to fade on " + on.path() +
                 " (no component with a \"color\" field)");
    return {};
}

}  // namespace gw
