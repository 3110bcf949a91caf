// The inside of a tween: a span of time that can be moved to any moment. Only the tween code includes this.
#pragma once

#include "engine/motion/curve.h"
#include "engine/motion/tween.h"

#include <optional>
#include <vector>

namespace Engine::Detail {

struct TweenNode {
    struct Part {
        float start = 0;
        std::shared_ptr<TweenNode> node;
    };

    Tweens::Owner owner;
    /// Empty for a sequence.
    std::function<void(float)> apply;
    std::vector<Part> parts;
    float lastAppendedAt = 0;

    /// The length of one loop.
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    float overshoot = kDefaultOvershoot;
    std::optional<Curve> curve;
    bool realTime = false;
    Callback<> onUpdate;
    Callback<> onComplete;
    Callback<> onKill;

    /// Counts the delay and all loops.
    double time = 0;
    bool begun = false;
    bool atEnd = false;
    bool paused = false;
    bool killed = false;
    /// It is a part of a sequence, which moves it.
    bool nested = false;

    bool IsAlive() const { return !killed && owner; }
    bool IsEndless() const { return loops < 0; }
    /// With the delay and all loops; an endless tween counts as one loop.
    float TotalSeconds() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    /// Shows the moment `target`, and reports a completion that this reaches.
    void Seek(double target);
    void Kill();

private:
    void Show(float position);
    void ShowParts(float position);

    int _loop = 0;
    float _position = 0;
};

} // namespace Engine::Detail
