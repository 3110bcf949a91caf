#include "engine/motion/tween_node.h"

#include <cmath>

namespace Engine::Detail {

void TweenNode::Seek(double target) {
    time = target;
    if (!IsAlive())
        return;
    if (time < delay) {
        // A looping sequence has gone back past this part.
        if (std::exchange(begun, false))
            Show(apply ? 0 : -1);
        atEnd = false;
        _loop = 0;
        return;
    }

    const bool ended = !IsEndless() && time >= TotalSeconds();
    if (ended && atEnd)
        return;
    begun = true;
    atEnd = ended;
    const double played = duration > 0 ? (time - delay) / duration : 0;
    const int loop = ended ? std::max(loops, 1) - 1 : static_cast<int>(played);
    const float position = ended ? duration : static_cast<float>(played - loop) * duration;
    const auto isBackward = [this](int index) { return loopType == LoopType::Yoyo && index % 2 == 1; };

    // The parts of a sequence all finish one loop before the next begins.
    if (loop > _loop && !apply) {
        Show(isBackward(_loop) ? 0 : duration);
        if (loopType == LoopType::Restart)
            Show(-1);
    }
    _loop = loop;
    Show(isBackward(loop) ? duration - position : position);

    if (IsAlive())
        onUpdate();
    if (ended && IsAlive())
        Callback<>{onComplete}();
}

void TweenNode::Kill() {
    if (!std::exchange(killed, true) && owner)
        onKill.CallOnce();
}

void TweenNode::Show(float position) {
    if (!apply) {
        ShowParts(position);
        return;
    }
    const float t = duration > 0 ? position / duration : begun ? 1 : 0;
    apply(curve ? curve->Evaluate(t) : Evaluate(ease, t, overshoot));
}

void TweenNode::ShowParts(float position) {
    // Going back, the later parts are undone first, so that parts on one value hand it down in order.
    const bool forward = position >= std::exchange(_position, position);
    for (std::size_t i = 0; i < parts.size() && IsAlive(); ++i) {
        const Part part = parts[forward ? i : parts.size() - 1 - i];
        // Rounding must not leave a part just short of its end.
        part.node->Seek(position >= duration ? part.node->TotalSeconds() : position - part.start);
    }
}

} // namespace Engine::Detail
