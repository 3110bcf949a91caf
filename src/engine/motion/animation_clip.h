// Keyframes for an object and its descendants, which can be sampled at any time. A clip is a value that is cheap to
// copy. As a field it is the address of a JSON asset, or that JSON itself:
//
//     {"length": 1, "tracks": [{"target": "Knob", "property": "Position", "keys": [[0, "0 0 0"], [0.5, "1 0 0",
//     "OutQuad"]]}]}
//
// A key is a time, a value and the ease that leads to it (linear if none). `length` defaults to the last key's time.
#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class Decoder;
class Json;
class SceneObject;

class AnimationClip {
public:
    AnimationClip() = default;
    static AnimationClip Load(std::string_view address);

    explicit operator bool() const { return _data != nullptr; }
    /// True for copies of one clip, and for clips of one address.
    bool operator==(const AnimationClip&) const = default;

    /// In seconds; 0 for no clip.
    float Length() const;
    /// Poses `root`. A track's target is the name or path of a descendant, or empty for `root`; a missing one throws.
    void Sample(SceneObject& root, float time) const;

    void ReadFrom(const Json& json, Decoder& decoder);

private:
    struct Data;
    struct Library;
    std::shared_ptr<const Data> _data;
};

} // namespace Engine
