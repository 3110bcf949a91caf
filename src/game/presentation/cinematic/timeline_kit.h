// A simpler life cycle for the game's own timeline clips. A clip holds what is authored, and a behaviour acts on it:
//
//     class FadeBehaviour : public BasePlayableBehaviour { void OnUpdate(SceneObject& binding, float) override; };
//     class FadeClip : public BaseClipAsset<FadeBehaviour> { ... DERIVED_FIELDS(TimelineClip, ...) };
#pragma once

#include "engine/motion/timeline.h"

namespace Gaolwick {

class BasePlayableBehaviour {
public:
    virtual ~BasePlayableBehaviour() = default;

    /// How far the clip has got; always 0 for a clip of no length.
    float Percent() const { return _percent; }
    /// What the behaviour was made for, if that is a `T`.
    template <class T>
    const T* GetData() const {
        return dynamic_cast<const T*>(_asset);
    }

protected:
    virtual void OnCreate() {}
    virtual void OnDestroy() {}
    /// In the first frame after each time that the clip begins to play, so also after a pause.
    virtual void OnStart(Engine::SceneObject& /*binding*/) {}
    virtual void OnUpdate(Engine::SceneObject& /*binding*/, float /*deltaTime*/) {}
    virtual void OnPause() {}

private:
    friend class PlayableClip;

    const Engine::Component* _asset = nullptr;
    bool _started = false;
    float _percent = 0;
};

/// Passes the director's calls on to a behaviour.
class PlayableClip : public Engine::TimelineClip {
public:
    /// Makes `data`, and not the clip, what the behaviour's `GetData` gives. It must live as long as the clip.
    void SetData(const Engine::Component& data) { Behaviour()._asset = &data; }

    void OnCreate() override { Behaviour().OnCreate(); }
    void OnDestroy() override { Behaviour().OnDestroy(); }
    void OnClipPlay(Engine::SceneObject&) override { Behaviour()._started = false; }
    void OnClipFrame(const Engine::ClipFrame& frame) override;
    void OnClipPause() override { Behaviour().OnPause(); }

protected:
    virtual BasePlayableBehaviour& Behaviour() = 0;
};

/// A clip that is played by a `T`.
template <std::derived_from<BasePlayableBehaviour> T>
class BaseClipAsset : public PlayableClip {
public:
    BaseClipAsset() { SetData(*this); }

private:
    BasePlayableBehaviour& Behaviour() final { return _behaviour; }

    T _behaviour;
};

/// A track. With a `T`, it also plays one of those through the whole timeline, whose data is the track.
template <class T = void>
class BaseTrackAsset : public Engine::TimelineTrack {
public:
    void OnCreate() override {
        if constexpr (!std::is_void_v<T>) {
            const Engine::Ref<BaseClipAsset<T>> mixer = Object().template AddComponent<BaseClipAsset<T>>();
            mixer->SetData(*this);
            const Engine::Ref<Engine::PlayableDirector> director = GetComponentInParent<Engine::PlayableDirector>();
            mixer->duration = director->Duration();
            director->CollectClips();
        }
    }
};

} // namespace Gaolwick
