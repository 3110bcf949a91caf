// A glTF file as plain data in the engine's space: a tree of nodes, their meshes and skins, and the clips that move
// them. A model is loaded once in a run and never changes. To show one, instantiate its address as a template.
#pragma once

#include "engine/render/mesh.h"

#include <optional>
#include <string_view>

namespace Engine {

/// An object has one renderer, so in a template each further part of a node is a child object with this tag.
inline constexpr const char* kModelPartTag = "ModelPart";

/// A place relative to a parent.
struct Pose {
    Vec3 position{0.0f};
    Quat rotation = kNoRotation;
    Vec3 scale{1.0f};

    Mat4 Matrix() const { return ComposeMatrix(position, rotation, scale); }
    static Pose Blend(const Pose& from, const Pose& to, float t);
};

/// The triangles of a node that share a material.
struct ModelPart {
    std::shared_ptr<Mesh> mesh;
    std::string material;
};

struct ModelNode {
    std::string name;
    /// A parent comes before its children. -1 for a root.
    int parent = -1;
    Pose pose;
    std::vector<ModelPart> parts;
    /// For skinned parts, the node of each bone.
    std::vector<int> joints;
};

/// The values that one property of a node takes in the course of a clip.
struct ClipChannel {
    enum class Property { Position, Rotation, Scale };

    /// An index into ModelClip::nodes.
    int node = 0;
    Property property = Property::Position;
    bool isStepped = false;
    /// Ascending and never empty, with one value for each. Rotations are x, y, z, w.
    std::vector<float> times;
    std::vector<Vec4> values;

    /// Writes this channel's property. Before the first key and after the last, those keys hold. `key` is the first
    /// key after the time, as found for the last time that was sampled: a player moves on a little at a time, so it
    /// is tried first and the keys are searched only when it is not the one.
    void Sample(float time, Pose& pose, std::size_t& key) const;
};

/// Clips name their nodes, so they play on any model that has nodes of those names.
struct ModelClip {
    std::string name;
    float length = 0.0f;
    bool loops = true;
    std::vector<std::string> nodes;
    std::vector<ClipChannel> channels;
};

struct Model {
    /// The file's path within the package.
    std::string path;
    std::vector<ModelNode> nodes;
    std::vector<ModelClip> clips;

    /// Throws, naming the file and the fault, when the model is missing or malformed. A model stays loaded until
    /// ReleaseUnused finds nothing holding it.
    static std::shared_ptr<const Model> Load(std::string_view address);
    /// Begins reading and parsing the model on a worker, so that a later Load finds it done, or waits only for the
    /// rest. Does nothing for a model that is loaded or on its way. A fault is thrown by that Load.
    static void LoadAhead(std::string_view address);
    /// Forgets each loaded model that nothing else holds, neither the model nor any of its meshes, as when the level
    /// that showed it has gone: it is read again when it is asked for again. Returns how many it forgot.
    static int ReleaseUnused();
    static bool Exists(std::string_view address);

    std::optional<int> FindNode(std::string_view name) const;
    /// Null when there is no such clip.
    const ModelClip* FindClip(std::string_view name) const;
    /// The first mesh in the order of the nodes, or null.
    std::shared_ptr<Mesh> FirstMesh() const;

    /// Every node's own pose, as the file has it.
    std::vector<Pose> RestPoses() const;
    /// For each node that the clip names, its index here, or -1.
    std::vector<int> Bind(const ModelClip& clip) const;
    /// From each node's space to the model's, given a pose for each node.
    std::vector<Mat4> ModelMatrices(std::span<const Pose> poses) const;
};

/// Writes the clip at that time into the poses of the nodes that it moves. `binding` comes from Model::Bind.
void SampleClip(const ModelClip& clip, std::span<const int> binding, float time, std::span<Pose> poses);
/// With a key of each channel, as `ClipChannel::Sample` takes it.
void SampleClip(const ModelClip& clip, std::span<const int> binding, float time, std::span<Pose> poses,
                std::span<std::size_t> keys);

} // namespace Engine
