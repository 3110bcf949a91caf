/*
 * Moves scene objects through a clip's poses, blending from where they stood. Play and Sample go
 * through Select, which ties the clip's nodes to joints, and then Show, which works out each
 * joint's pose and sets it. While playing, OnLateUpdate advances the clocks of clip and blend and
 * calls Show again.
 */
#include "engine/render/skeletal_player.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/asset_codecs.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

Pose PoseOf(const SceneObject& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

void SetPose(SceneObject& object, const Pose& pose) {
    if (pose.position != object.LocalPosition())
        object.SetLocalPosition(pose.position);
    if (pose.rotation != object.LocalRotation())
        object.SetLocalRotation(pose.rotation);
    if (pose.scale != object.LocalScale())
        object.SetLocalScale(pose.scale);
}

} // namespace

REGISTER_COMPONENT(SkeletalPlayer);
REGISTER_COMPONENT(ModelClips);

void SkeletalPlayer::Play(std::string_view clip, float fadeSeconds, std::optional<bool> loop) {
    // Asked before Select, which sets _current: the first clip has no pose to blend from and
    // appears at once.
    const bool hasPose = _current != nullptr;
    if (!Select(clip))
        return;
    // Follows Select, which may add joints, and precedes Show, which moves them.
    for (Joint& joint : _joints)
        if (joint.object)
            joint.from = PoseOf(*joint.object);
    _isPlaying = true;
    _loops = loop.value_or(_current->loops);
    _time = _fadeTime = 0;
    _fadeSeconds = hasPose ? fadeSeconds : 0;
    Show();
}

void SkeletalPlayer::Sample(std::string_view clip, float time) {
    if (!Select(clip))
        return;
    _isPlaying = false;
    _loops = _current->loops;
    _time = time;
    _fadeSeconds = 0;
    Show();
}

float SkeletalPlayer::ClipLength(std::string_view clip) const {
    const ModelClip* found = FindClip(clip);
    return found ? found->length : 0;
}

void SkeletalPlayer::OnBuilt() {
    if (_clips)
        return;
    if (const Ref<ModelClips> own = GetComponentInChildren<ModelClips>(Search::IncludeInactive))
        _clips = own->model;
}

// Enabling again goes on with the current clip instead of starting _clip over.
void SkeletalPlayer::OnEnable() {
    if (!_current && !_clip.empty())
        Play(_clip);
}

void SkeletalPlayer::OnLateUpdate() {
    if (!_isPlaying || Time::Delta() == 0)
        return;
    _time += Time::Delta() * speed;
    _fadeTime += Time::Delta();
    Show();
    // Tested after Show, so the last pose is reached. A clip of 0.1 s with a fade of 0.15 s plays
    // on until the blend is done.
    _isPlaying = !IsFinished() || _fadeTime < _fadeSeconds;
}

const ModelClip* SkeletalPlayer::FindClip(std::string_view name) const {
    return _clips ? _clips->FindClip(name) : nullptr;
}

bool SkeletalPlayer::Select(std::string_view name) {
    const ModelClip* clip = FindClip(name);
    if (!clip) {
        Log::Error(Object().Path() + " has no clip '" + std::string(name) + "'");
        return false;
    }
    // Playing the same clip again keeps its binding; another clip has its own nodes and channels.
    if (std::exchange(_current, clip) != clip) {
        _binding.clear();
        for (const std::string& node : clip->nodes)
            _binding.push_back(JointOf(node));
        _keys.assign(clip->channels.size(), 0);
    }
    return true;
}

int SkeletalPlayer::JointOf(const std::string& name) {
    for (int index = 0; index < std::ssize(_joints); ++index)
        if (_joints[index].object && _joints[index].object->Name() == name)
            return index;
    const Ref<SceneObject> object = Object().FindDescendant(name);
    if (!object)
        return -1;
    // The pose at first sight becomes the rest pose. Joints stay listed even when their object is
    // gone, because _binding holds their indices.
    _joints.push_back({object, PoseOf(*object), PoseOf(*object)});
    return static_cast<int>(_joints.size()) - 1;
}

void SkeletalPlayer::Show() {
    // With a length of 2, a time of 5 becomes 1.
    if (_loops && _current->length > 0)
        _time = Repeat(_time, _current->length);

    // What this clip does not move goes back to rest, or the last clip would leave its mark.
    _poses.clear();
    for (const Joint& joint : _joints)
        _poses.push_back(joint.rest);
    SampleClip(*_current, _binding, _time, _poses, _keys);

    // A fade of 0 does not count as fading, so nothing is divided by 0. At 0.05 of 0.15 s the
    // blend is a third of the way.
    const bool isFading = _fadeTime < _fadeSeconds;
    for (std::size_t index = 0; index < _joints.size(); ++index) {
        const Joint& joint = _joints[index];
        if (joint.object)
            SetPose(*joint.object,
                    isFading ? Pose::Blend(joint.from, _poses[index], _fadeTime / _fadeSeconds) : _poses[index]);
    }
}

} // namespace Engine
