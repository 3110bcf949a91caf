/*
 * Loads keyframe tracks from JSON and poses a scene object from them at a given time. Reading a
 * track checks its keys once, and sampling relies on that check. Sampling finds each track's
 * target from the root, blends between two keys and writes the result through `SetProperty`.
 * Copies of a clip share its data, which is constant once loaded.
 */
#include "engine/motion/animation_clip.h"

#include "engine/assets/assets.h"
#include "engine/core/codec.h"
#include "engine/core/format.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/motion/animated_property.h"
#include "engine/motion/ease.h"
#include "engine/scene/component.h"

#include <map>

namespace Engine {
namespace {

struct Key {
    float time = 0;
    Vec4 value{0};
    Ease ease = Ease::Linear;
};

struct AuthoredTrack {
    std::string target;
    AnimatedProperty property = AnimatedProperty::Position;
    // Raw JSON, because the form of a value depends on `property`, which has to be known first.
    std::vector<std::vector<Json>> keys;

    FIELDS(target, property, keys)
};

struct Track {
    std::string target;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Key> keys;

    void ReadFrom(const Json& json, Decoder& decoder) {
        AuthoredTrack authored;
        decoder.Read(json, authored);
        target = authored.target;
        property = authored.property;
        for (const std::vector<Json>& row : authored.keys) {
            if (row.size() != 2 && row.size() != 3)
                throw Error("a key is [time, value] or [time, value, ease]");
            Key& key = keys.emplace_back();
            decoder.Read(row[0], key.time);
            key.value = ReadPropertyValue(property, row[1], decoder);
            if (row.size() == 3)
                decoder.Read(row[2], key.ease);
        }
        // `Length` and `ValueAt` rely on there being a key. Equal times are allowed and make a
        // jump: of two keys at 1, `ValueAt(1)` takes the second.
        if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time))
            throw Error("a track needs keys, in order of time");
    }

    Vec4 ValueAt(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin())
            return next->value;
        const Key& last = next[-1];
        // An object is switched at its key, not half way to it.
        if (next == keys.end() || property == AnimatedProperty::Active)
            return last.value;
        // Here `last.time <= time < next->time`, so the span is never zero. Going linearly from 0
        // at time 0 to 1 at time 0.5, time 0.25 gives 0.5.
        return last.value + (next->value - last.value) * Evaluate(next->ease, InverseLerp(last.time, next->time, time));
    }

    SceneObject& TargetIn(SceneObject& root) const {
        if (target.empty())
            return root;
        const Ref<SceneObject> found =
            target.find('/') == std::string::npos ? root.FindDescendant(target) : root.Find(target);
        if (!found)
            throw Error(Format("\"{0}\" has no \"{1}\" to animate", root.Path(), target));
        return *found;
    }
};

} // namespace

struct AnimationClip::Data {
    std::optional<float> length;
    std::vector<Track> tracks;

    FIELDS(length, tracks)
};

struct AnimationClip::Library {
    std::map<std::string, AnimationClip> byPath;
};

AnimationClip AnimationClip::Load(std::string_view address) {
    const std::string path = Assets::Require(address, {".json"});
    // A new path inserts an empty clip. If loading then throws, the entry stays empty and the next
    // call tries again.
    AnimationClip& clip = RunState<Library>().byPath[path];
    if (!clip)
        clip._data = FromJson<std::shared_ptr<Data>>(Assets::LoadJson(address), Decoder::Rules::Authored, path);
    return clip;
}

float AnimationClip::Length() const {
    if (!_data)
        return 0;
    float lastKey = 0;
    for (const Track& track : _data->tracks)
        lastKey = std::max(lastKey, track.keys.back().time);
    return _data->length.value_or(lastKey);
}

void AnimationClip::Sample(SceneObject& root, float time) const {
    // The copied pointer keeps the tracks alive even if posing an object leads to this clip being
    // reassigned.
    if (const std::shared_ptr<const Data> data = _data)
        for (const Track& track : data->tracks)
            SetProperty(track.TargetIn(root), track.property, track.ValueAt(time));
}

void AnimationClip::ReadFrom(const Json& json, Decoder& decoder) {
    // Text that opens with a brace is not taken for an address. Empty text means no clip.
    if (json.IsString() && !Trim(json.AsString()).starts_with('{')) {
        *this = json.AsString().empty() ? AnimationClip() : Load(json.AsString());
        return;
    }
    // Read aside first: if decoding throws, the clip keeps what it had.
    std::shared_ptr<Data> data;
    decoder.Read(json, data);
    _data = std::move(data);
}

} // namespace Engine
