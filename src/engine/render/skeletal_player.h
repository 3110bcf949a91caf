// Plays a model's clips on the objects below its own, which it finds by the names in the clips. It runs in scaled time.
//
//     <Include template="models/figures/Horse"><SkeletalPlayer clip="Idle"/></Include>
#pragma once

#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace Engine {

class SkeletalPlayer final : public Component {
public:
    static constexpr float kDefaultFade = 0.15f;

    float speed = 1;

    /// Plays the clip from its start, blending over from the present pose. `loop` overrides the clip's own setting.
    /// A clip that is missing is logged as an error, and changes nothing.
    void Play(std::string_view clip, float fadeSeconds = kDefaultFade, std::optional<bool> loop = {});
    /// Holds the present pose.
    void Stop() { _isPlaying = false; }
    /// Takes the clip's pose at that time, at once, and holds it. A looping clip repeats beyond its length.
    void Sample(std::string_view clip, float time);

    bool HasClip(std::string_view clip) const { return FindClip(clip) != nullptr; }
    /// 0 for a clip that is missing.
    float ClipLength(std::string_view clip) const;
    /// Empty before the first.
    std::string_view CurrentClip() const { return _current ? std::string_view(_current->name) : std::string_view(); }
    /// True once a clip that does not loop has reached its end.
    bool IsFinished() const { return _current && !_loops && _time >= _current->length; }

    void OnBuilt() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    struct Joint {
        Ref<SceneObject> object;
        Pose rest;
        /// The pose from which the current blend began.
        Pose from;
    };

    const ModelClip* FindClip(std::string_view name) const;
    bool Select(std::string_view name);
    int JointOf(const std::string& name);
    void Show();

    /// What plays when the object is first enabled.
    std::string _clip;
    /// The model that holds the clips, if it is not the one that this object was made from.
    std::shared_ptr<const Model> _clips;

    const ModelClip* _current = nullptr;
    /// Every object that any clip has moved so far, and for each node of the current clip its index among them.
    std::vector<Joint> _joints;
    std::vector<int> _binding;
    /// Of each channel of the clip, the first key after the time last shown.
    std::vector<std::size_t> _keys;
    std::vector<Pose> _poses;
    bool _isPlaying = false;
    bool _loops = false;
    float _time = 0;
    float _fadeSeconds = 0;
    float _fadeTime = 0;

    FIELDS(speed, _clip, _clips)
};

/// The importer puts this on the root of a model that has clips, for players to find them.
class ModelClips final : public Component {
public:
    std::shared_ptr<const Model> model;

    FIELDS(model)
};

} // namespace Engine
