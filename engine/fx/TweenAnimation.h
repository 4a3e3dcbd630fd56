#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/fx/Tween.h"

namespace gw {

// What a tween animation set up in a scene moves.
enum class TweenAnimationType : int32_t { Move, LocalMove, Rotate, LocalRotate, Scale, Fade };

// A tween whose set-up is scene data: the level designer picks what it moves, where to, how
// long and how it loops; code plays, pauses, resumes, restarts and kills it. The tween is made
// when the component wakes (or on first use, if that comes sooner) and is kept after it
// completes, so it can be restarted from its beginning. A fade moves the alpha of the first
// other component on the target that declares a colour field named "color" (an image, a text).
class TweenAnimation : public Component {
    GW_COMPONENT_DECL(TweenAnimation)

public:
    TweenAnimationType tweenType = TweenAnimationType::Move;
    Ref<GameObject> target;  // empty: this object
    Vec3 endValue{0.f};      // position, Euler angles or scale
    float endAlpha = 0.f;    // fades only
    float duration = 1.f;    // seconds per cycle
    float delay = 0.f;
    Ease ease = Ease::OutQuad;
    int32_t loops = 1;  // cycles in all, -1 endless
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Shortest;
    bool relative = false;  // endValue is an offset from the start
    bool from = false;      // starts at endValue and goes to where the target was
    bool autoPlay = true;   // plays when the component starts
    bool unscaledTime = false;

    // Raised each time the tween completes.
    Event<> completed;

    void fields(Fields& f) override;

    // Starts or resumes; a completed animation plays again from its beginning.
    void play();
    void pause();
    // Continues a paused animation (one never played counts as paused); unlike play() it
    // leaves a completed one as it is.
    void resume();
    // From the beginning, delay included.
    void restart();
    // Ends it where it is; a later play() or restart() sets it up afresh from there.
    void kill();
    bool isPlaying() const { return tween_.isPlaying(); }
    bool isComplete() const { return tween_.isComplete(); }
    Tween tween() const { return tween_; }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    bool ensureTween();
    Tween makeTween(GameObject& on);
    Tween makeFade(GameObject& on);

    Tween tween_;
};

}  // namespace gw
