// The moles of whack-a-mole, prisoners who put their heads out of their tunnels, and the hammer that strikes them.
// Both are pooled: moles by their template, hammers together, under containers that go with the level.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/motion/timeline.h"
#include "engine/motion/timeline_clips.h"
#include "engine/scene/template.h"
#include "game/config/records/official_business_records.h"
#include "game/framework/tasks/coroutine_ex.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Gaolwick {

class WhackMoleLevel;

enum class MoleState { None, Up, Down, Dead, Stay, Disappear };

class Mole : public Engine::Component, public Engine::AnimationEventReceiver, public Engine::AnimatedFieldReceiver {
public:
    /// Heights above the hole, at the top and at the bottom.
    float MaxHeight = 0;
    float MinHeight = 0;
    /// Seconds to rise and to sink at speed 1.
    float UpTime = 0;
    float DownTime = 0;
    Engine::AudioClip HitSound;
    Engine::Ref<Engine::PlayableDirector> DeadTimeline;
    /// The look for each number of hit points, in descending `StayTimelineHps`.
    std::vector<Engine::Ref<Engine::PlayableDirector>> StayTimelines;
    std::vector<int> StayTimelineHps;
    /// Driven by the death timeline.
    float Alpha = 1;

    MoleState State = MoleState::None;
    const Cfg::Gaolwick::Mole& Row() const { return *_config; }
    int Hp() const { return _hp; }
    /// Grows each time the mole comes up, so that whoever watches one life can tell when it is over.
    int Life() const { return _life; }

    static Engine::Ref<Mole> Create(const Engine::Template& source, Engine::Vec3 holePosition,
                                    const Cfg::Gaolwick::Mole& row, float speed, Engine::Ref<WhackMoleLevel> level);
    static void ReleaseAllMoles();

    /// True when it killed the mole.
    bool Hit();
    void Disappear();
    void SetSpeed(float speed);
    void SetPause(bool pause);
    void GenerateVibration();

    bool OnAnimationEvent(std::string_view name) override;
    bool SetAnimatedField(std::string_view name, float value) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllCoroutines(); }
    void OnDestroy() override;

    FIELDS(MaxHeight, MinHeight, UpTime, DownTime, HitSound, DeadTimeline, StayTimelines, StayTimelineHps)

private:
    Engine::Routine MoleUp();
    Engine::Routine MoveTo(float height, float duration);
    Engine::Routine MoleDead();
    Engine::Routine StartUpdateAlpha();
    void StartCoroutine(Engine::Routine routine);
    void StopAllCoroutines();
    Engine::Ref<Engine::PlayableDirector> StayTimelineFor(int hp) const;
    void PlayTimeline(Engine::Ref<Engine::PlayableDirector> timeline, bool fromEnd, Engine::DirectorWrap wrap);
    void ApplyAlpha(float alpha);

    std::vector<CoroutineHandle> _allCoroutines;
    const Cfg::Gaolwick::Mole* _config = nullptr;
    Engine::Ref<Engine::PlayableDirector> _playableDirector;
    int _hp = 0;
    int _life = 0;
    float _speed = 1;
    Engine::Template _source;
    float _initHeight = 0;
    std::shared_ptr<Engine::Material> _material;
    float _alpha = 1;
    struct ChildTransform {
        Engine::Vec3 position;
        Engine::Quat rotation;
        Engine::Vec3 scale;
    };
    std::vector<ChildTransform> _childInitTransforms;
    Engine::Ref<WhackMoleLevel> _level;
};

class Hammer : public Engine::Component {
public:
    static Engine::Ref<Hammer> Create(const Engine::Template& source, Engine::Vec3 holePosition,
                                      Engine::Ref<WhackMoleLevel> level);
    static void ReleaseAllHammers();

    /// Swings again from the start.
    void Play();
    void SetPause(bool pause);
    void Disappear();
    bool IsPlaying() const { return _playableDirector->IsPlaying(); }

    void OnCreate() override;

private:
    Engine::Ref<Engine::PlayableDirector> _playableDirector;
    Engine::Ref<WhackMoleLevel> _level;
};

} // namespace Gaolwick
