/*
 * Runs tweens and gives code the handles that set them up. The runner owns its nodes and advances
 * them in the motion phase, while handles hold weak pointers and so do nothing once a node is
 * gone. A node put into a sequence is marked nested, kept alive by the sequence's parts and
 * dropped from the runner at its next step; from then on the sequence moves it. Setters change the
 * live node at once, so a part's timing has to be set before it is inserted.
 */
#include "engine/motion/tween.h"

#include "engine/core/error.h"
#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/motion/tween_node.h"

namespace Engine {
namespace {

using Node = Detail::TweenNode;

class TweenRunner : public Referable {
public:
    TweenRunner() { EveryFrame(Phase::Motion, {this, &TweenRunner::Step}); }

    Tween Start(const Tweens::Owner& owner, float seconds, std::function<void(float)> apply) {
        const std::shared_ptr<Node>& node = _running.emplace_back(std::make_shared<Node>());
        node->owner = owner;
        node->duration = std::max(seconds, 0.0f);
        node->apply = std::move(apply);
        return Tween(node);
    }

    void KillAll(const Tweens::Owner& owner, bool complete) {
        // `Kill` may run callbacks that start tweens; the count taken beforehand leaves those
        // alone. Nested parts are passed over because their sequence moves them.
        for (std::size_t i = 0, count = _running.size(); i < count; ++i)
            if (_running[i]->owner == owner && !_running[i]->nested)
                Tween(_running[i]).Kill(complete);
    }

private:
    // Nodes are erased only after the loop, and callbacks can only add at the end, so every index
    // below the fixed count stays valid.
    void Step() {
        // A tween that a callback starts waits for the next frame.
        for (std::size_t i = 0, count = _running.size(); i < count; ++i)
            Advance(*_running[i]);
        std::erase_if(_running, [](const std::shared_ptr<Node>& node) { return node->nested || !node->IsAlive(); });
    }

    static void Advance(Node& node) {
        if (node.nested || node.paused)
            return;
        try {
            node.Seek(node.time + (node.realTime ? Time::UnscaledDelta() : Time::Delta()));
            if (node.atEnd)
                node.Kill();
        } catch (...) {
            // Set directly rather than through `Kill`, so a tween that throws ends without its
            // `onKill`, and the other tweens still advance.
            node.killed = true;
            LogCurrentException("A tween");
        }
    }

    std::vector<std::shared_ptr<Node>> _running;
};

template <class Change>
Tween Edit(const std::weak_ptr<Node>& handle, Change change) {
    if (const std::shared_ptr<Node> node = handle.lock())
        change(*node);
    return Tween(handle);
}

} // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return Edit(_node, [&](Node& node) {
        node.ease = ease;
        node.overshoot = overshoot;
        // `Show` prefers a curve to an ease, so an earlier curve must go for the ease to count.
        node.curve.reset();
    });
}

Tween Tween::SetEase(const Curve& curve) const {
    return Edit(_node, [&](Node& node) { node.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit(_node, [&](Node& node) { node.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit(_node, [&](Node& node) {
        node.loops = count;
        node.loopType = type;
    });
}

Tween Tween::SetRealTime(bool realTime) const {
    return Edit(_node, [&](Node& node) { node.realTime = realTime; });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return Edit(_node, [&](Node& node) { node.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return Edit(_node, [&](Node& node) { node.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback<> callback) const {
    return Edit(_node, [&](Node& node) { node.onKill = std::move(callback); });
}

Tween Tween::Append(const Tween& part) const {
    // The old end becomes the start for this part and for later joins. After an appended part of 1
    // second and a joined one of 2, the duration is 2, so the next appended part starts at 2.
    return Edit(_node, [](Node& node) { node.lastAppendedAt = node.duration; }).Join(part);
}

Tween Tween::Join(const Tween& part) const {
    return Edit(_node, [&](Node& node) { Insert(node.lastAppendedAt, part); });
}

Tween Tween::Insert(float seconds, const Tween& part) const {
    return Edit(_node, [&](Node& node) {
        const std::shared_ptr<Node> child = part._node.lock();
        if (!child)
            return;
        if (node.apply || child->nested || child.get() == &node)
            throw Error("only a sequence can take another tween, and each tween goes into one sequence");
        child->nested = true;
        // The part's length is read once, here; a delay or loop count set on it later would not
        // lengthen the sequence.
        node.duration = std::max(node.duration, seconds + child->TotalSeconds());
        // `upper_bound` puts a part behind those with the same start, so they keep their order of
        // insertion.
        node.parts.insert(std::ranges::upper_bound(node.parts, seconds, {}, &Node::Part::start), {seconds, child});
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return Edit(_node, [&](Node& node) { Append(Tweens::DelayedCall(node.owner, seconds, {})); });
}

Tween Tween::AppendCallback(Callback<> callback) const {
    return Edit(_node, [&](Node& node) { Append(Tweens::DelayedCall(node.owner, 0, std::move(callback))); });
}

void Tween::Kill(bool complete) const {
    Edit(_node, [&](Node& node) {
        // The seek reports completion if the end was not reached before, so `onComplete` runs
        // ahead of `onKill`.
        if (complete && !node.IsEndless())
            node.Seek(node.TotalSeconds());
        node.Kill();
    });
}

void Tween::Pause() const {
    Edit(_node, [](Node& node) { node.paused = true; });
}

void Tween::Play() const {
    Edit(_node, [](Node& node) { node.paused = false; });
}

bool Tween::IsActive() const {
    const std::shared_ptr<Node> node = _node.lock();
    // A node at its end is still alive while `onComplete` runs, hence the separate check of
    // `atEnd`.
    return node && node->IsAlive() && !node->atEnd;
}

bool Tween::IsPlaying() const {
    return IsActive() && !_node.lock()->paused;
}

Tween Tweens::Progress(const Owner& owner, float seconds, std::function<void(float)> apply) {
    return RunState<TweenRunner>().Start(owner, seconds, std::move(apply));
}

Tween Tweens::Sequence(const Owner& owner) {
    // The missing `apply` is what marks a sequence. Its duration is 0 until parts go in, so one
    // left empty completes at its first step.
    return RunState<TweenRunner>().Start(owner, 0, {});
}

Tween Tweens::DelayedCall(const Owner& owner, float seconds, Callback<> callback) {
    // The idle function keeps the node from counting as a sequence.
    return Progress(owner, seconds, [](float) {}).OnComplete(std::move(callback));
}

void Tweens::KillAll(const Owner& owner, bool complete) {
    RunState<TweenRunner>().KillAll(owner, complete);
}

} // namespace Engine
