/*
 * Reads glTF models, shares each one for the run, and turns their clips into poses and matrices. A
 * path begun by LoadAhead waits in one map of the run's state until Load finishes it and moves it
 * to the other, from which ReleaseUnused can drop it. To play a clip, Bind turns its names into
 * node indices, SampleClip writes local poses through them, and ModelMatrices multiplies those
 * down the tree.
 */
#include "engine/render/model.h"

#include "engine/assets/assets.h"
#include "engine/core/run_state.h"
#include "engine/render/gltf_reader.h"
#include "engine/tasks/async.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {
namespace {

struct LoadedModels {
    std::unordered_map<std::string, std::shared_ptr<const Model>> byPath;
    /// The models that workers are reading, each with the batch that waits for it.
    std::unordered_map<std::string, std::pair<std::unique_ptr<WorkerBatch>, std::shared_ptr<Model>>> ahead;
};

Quat ToQuat(const Vec4& value) {
    // Keys store x, y, z, w, while the quaternion is built with w first.
    return {value.w, value.x, value.y, value.z};
}

} // namespace

Pose Pose::Blend(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
}

// `key` is tried as it is, then one further, then searched for. With times 0, 1, 2 and a key of 1,
// time 1.5 fails at 1, passes at 2, and blends keys 1 and 2 by half.
void ClipChannel::Sample(float time, Pose& pose, std::size_t& key) const {
    // The first key later than the time, as a binary search finds it.
    const auto isFirstAfter = [&](std::size_t at) {
        // The size is checked first, so a key left over from a longer channel is rejected before
        // it indexes the times.
        return at <= times.size() && (at == times.size() || time < times[at]) && (at == 0 || !(time < times[at - 1]));
    };
    if (!isFirstAfter(key) && !isFirstAfter(++key))
        key = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    const std::size_t after = key;
    // Before the first key both indices are 0, and past the end both are the last, so the blend is
    // between a key and itself.
    const std::size_t from = after == 0 ? 0 : after - 1;
    const std::size_t to = std::min(after, times.size() - 1);
    const float t = isStepped ? 0.0f : InverseLerp(times[from], times[to], time);
    switch (property) {
    case Property::Position:
        pose.position = Vec3(Lerp(values[from], values[to], t));
        break;
    case Property::Rotation:
        pose.rotation = Slerp(ToQuat(values[from]), ToQuat(values[to]), t);
        break;
    case Property::Scale:
        pose.scale = Vec3(Lerp(values[from], values[to], t));
        break;
    }
}

std::shared_ptr<const Model> Model::Load(std::string_view address) {
    const std::string path = Assets::Require(address, {".glb"});
    LoadedModels& loaded = RunState<LoadedModels>();
    if (const auto found = loaded.byPath.find(path); found != loaded.byPath.end())
        return found->second;
    std::shared_ptr<const Model> model;
    if (const auto ahead = loaded.ahead.find(path); ahead != loaded.ahead.end()) {
        // The entry leaves the map before Finish, which throws if the read failed: the failure is
        // then not kept, and the next Load starts afresh.
        auto [batch, read] = std::move(ahead->second);
        loaded.ahead.erase(ahead);
        batch->Finish();
        model = std::move(read);
    } else {
        model = std::make_shared<const Model>(ReadGltf(path, Assets::Read(path)));
    }
    return loaded.byPath[path] = std::move(model);
}

void Model::LoadAhead(std::string_view address) {
    const std::string path = Assets::Require(address, {".glb"});
    LoadedModels& loaded = RunState<LoadedModels>();
    if (loaded.byPath.contains(path) || loaded.ahead.contains(path))
        return;
    auto read = std::make_shared<Model>();
    auto batch = std::make_unique<WorkerBatch>();
    // ReaderOf runs here, on the calling thread, while its reader and the parsing run in the job.
    // The job shares ownership of the model that it fills, which must not be read before Finish
    // returns.
    batch->Add([read, path, reader = Assets::ReaderOf(path)] { *read = ReadGltf(path, reader()); });
    loaded.ahead.emplace(path, std::pair(std::move(batch), std::move(read)));
}

int Model::ReleaseUnused() {
    const auto isUnused = [](const auto& entry) {
        const Model& model = *entry.second;
        if (entry.second.use_count() > 1)
            return false;
        // A mesh may serve several parts of its model, and each of those holds it once.
        std::unordered_map<const Mesh*, long> ownHolds;
        for (const ModelNode& node : model.nodes)
            for (const ModelPart& part : node.parts)
                ++ownHolds[part.mesh.get()];
        // With one mesh in two parts, the model accounts for 2 holds. A renderer that shares the
        // mesh makes 3, and the model stays.
        for (const ModelNode& node : model.nodes)
            for (const ModelPart& part : node.parts)
                if (part.mesh && part.mesh.use_count() > ownHolds[part.mesh.get()])
                    return false;
        return true;
    };
    return static_cast<int>(std::erase_if(RunState<LoadedModels>().byPath, isUnused));
}

bool Model::Exists(std::string_view address) {
    return Assets::Find(address, {".glb"}).has_value();
}

std::optional<int> Model::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &ModelNode::name);
    return found == nodes.end() ? std::nullopt : std::optional(static_cast<int>(found - nodes.begin()));
}

const ModelClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &ModelClip::name);
    return found == clips.end() ? nullptr : &*found;
}

std::shared_ptr<Mesh> Model::FirstMesh() const {
    for (const ModelNode& node : nodes)
        if (!node.parts.empty())
            return node.parts.front().mesh;
    return nullptr;
}

std::vector<Pose> Model::RestPoses() const {
    std::vector<Pose> poses;
    for (const ModelNode& node : nodes)
        poses.push_back(node.pose);
    return poses;
}

std::vector<int> Model::Bind(const ModelClip& clip) const {
    std::vector<int> binding;
    // Each name costs a search through the nodes, so a binding is worth keeping. Where nodes share
    // a name, the first wins.
    for (const std::string& name : clip.nodes)
        binding.push_back(FindNode(name).value_or(-1));
    return binding;
}

std::vector<Mat4> Model::ModelMatrices(std::span<const Pose> poses) const {
    std::vector<Mat4> matrices(nodes.size());
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const int parent = nodes[index].parent;
        // The parent's matrix is ready because a parent comes before its children. `poses` must
        // hold a pose for each node.
        matrices[index] = parent < 0 ? poses[index].Matrix() : matrices[parent] * poses[index].Matrix();
    }
    return matrices;
}

void SampleClip(const ModelClip& clip, std::span<const int> binding, float time, std::span<Pose> poses) {
    std::vector<std::size_t> keys(clip.channels.size());
    SampleClip(clip, binding, time, poses, keys);
}

void SampleClip(const ModelClip& clip, std::span<const int> binding, float time, std::span<Pose> poses,
                std::span<std::size_t> keys) {
    for (std::size_t index = 0; index < clip.channels.size(); ++index) {
        const ClipChannel& channel = clip.channels[index];
        // The channel counts in the clip's own node list, and the binding turns that into the
        // model's. Nodes that the model lacks are skipped, and properties without a channel keep
        // what the pose held.
        if (const int node = binding[channel.node]; node >= 0)
            channel.Sample(time, poses[node], keys[index]);
    }
}

} // namespace Engine
