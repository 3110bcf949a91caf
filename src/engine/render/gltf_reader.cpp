/*
 * Turns binary glTF into a Model: tinygltf parses the bytes, then GltfReader walks the result.
 * Nodes are read first, then the meshes and skins, which need the nodes' new indices, and the
 * clips last. Numbers come out of the buffers through ReadNumbers, which checks the ranges, and
 * ReadVectors widens them to Vec4. The mirroring of x has to stay the same in positions, normals,
 * rotations, matrices, bind poses and clip keys, or the parts of a model no longer fit together.
 */
#include "engine/render/gltf_reader.h"

#include "engine/core/error.h"
#include "engine/core/strings.h"

#include <glm/gtc/quaternion.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace Engine {
namespace {

constexpr const char* kDefaultMaterial = "Lit";
constexpr Vec4 kMirrorVector{-1.0f, 1.0f, 1.0f, 1.0f};
constexpr Vec4 kMirrorRotation{1.0f, -1.0f, -1.0f, 1.0f};

// The parsed file marks an absent reference with -1, so a required one that is missing ends here
// too, just like one past the end.
template <class T>
const T& At(const std::vector<T>& list, int index, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw Error(std::string("there is no ") + what + " " + std::to_string(index));
    return list[index];
}

template <class T>
float ReadAs(const unsigned char* bytes, bool isNormalized) {
    T value;
    // Copied and not cast, as the bytes may not be aligned for T.
    std::memcpy(&value, bytes, sizeof(T));
    const auto number = static_cast<float>(value);
    // Signed types reach one step further down than up: a byte of -128 gives -128 / 127, about
    // -1.008, and is raised to -1. An unsigned 255 gives exactly 1.
    return isNormalized ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : number;
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return ReadAs<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return ReadAs<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return ReadAs<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return ReadAs<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadAs<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return ReadAs<std::uint32_t>(bytes, false);
    default:
        throw Error("an accessor has an unknown component type");
    }
}

/// A whole number below `limit` that was read as a float, which holds those up to 16 million exactly.
std::uint32_t ToIndex(float number, std::size_t limit, const char* what) {
    // Written as a negation so that NaN, which fails both comparisons, is refused as well. With a
    // limit of 4, 3 passes and 4 does not; with a limit of 0 nothing passes.
    if (!(number >= 0.0f && number < static_cast<float>(limit)))
        throw Error(std::string("a mesh names a ") + what + " that it does not have");
    return static_cast<std::uint32_t>(number);
}

// The sRGB curve, straight near black and a power above it. A linear 0.5 becomes about 0.735,
// which ToByte stores as 188. Alpha is not a colour and must not pass through here.
float ToSrgb(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

// Mirrors both the space that the matrix maps from and the one it maps to. Cell [0][0] would
// change its sign twice and so stays. A move by x = 2, held in matrix[3][0], becomes -2. The two
// mirrorings between a parent's matrix and its child's cancel out, so a chain of mirrored matrices
// gives the mirrored result.
Mat4 Mirrored(Mat4 matrix) {
    for (int other = 1; other < 4; ++other) {
        matrix[0][other] = -matrix[0][other];
        matrix[other][0] = -matrix[other][0];
    }
    return matrix;
}

// A node holds either a matrix or separate parts, of which some may be absent; what is absent
// keeps the default of Pose. The matrix is mirrored before it is split, while the parts are
// mirrored one by one.
Pose ToPose(const tinygltf::Node& node) {
    Pose pose;
    if (node.matrix.size() == 16) {
        Mat4 matrix;
        for (int cell = 0; cell < 16; ++cell)
            matrix[cell / 4][cell % 4] = static_cast<float>(node.matrix[cell]);
        matrix = Mirrored(matrix);
        pose.position = Vec3(matrix[3]);
        pose.scale = Vec3(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
        // Lengths lose their sign, so a matrix that flips space has its flip put into the x scale.
        if (glm::determinant(matrix) < 0.0f)
            pose.scale.x = -pose.scale.x;
        // The y and z columns are enough: their scales are positive here, and the x axis follows
        // from them.
        pose.rotation = LookRotation(Vec3(matrix[2]), Vec3(matrix[1]));
    }
    if (const auto& t = node.translation; t.size() == 3)
        pose.position = Vec3(-t[0], t[1], t[2]);
    // The file lists x, y, z, w and the constructor takes w first. A mirror across x keeps the
    // turn about x and reverses those about y and z, as kMirrorRotation does for clips.
    if (const auto& r = node.rotation; r.size() == 4)
        pose.rotation = Quat(glm::dquat(r[3], r[0], -r[1], -r[2]));
    if (const auto& s = node.scale; s.size() == 3)
        pose.scale = Vec3(s[0], s[1], s[2]);
    return pose;
}

class GltfReader {
public:
    // Keeps references to both arguments, so they must outlive the reader.
    GltfReader(const tinygltf::Model& file, Model& model)
        : _file(file), _model(model), _nodeIndices(file.nodes.size(), -1), _parts(file.meshes.size()) {}

    void Read() {
        // Without a default scene the index is -1, and the first scene is taken.
        for (const int root : At(_file.scenes, std::max(_file.defaultScene, 0), "scene").nodes)
            ReadNode(root, -1);
        // A separate pass after the whole hierarchy, since a skin may name joints that come later
        // than its mesh. Nodes outside the scene are passed over.
        for (std::size_t index = 0; index < _file.nodes.size(); ++index)
            if (_nodeIndices[index] >= 0 && _file.nodes[index].mesh >= 0)
                ReadParts(_file.nodes[index], _model.nodes[_nodeIndices[index]]);
        for (const tinygltf::Animation& animation : _file.animations)
            _model.clips.push_back(ReadClip(animation));
    }

private:
    // Depth first, so a parent's index is lower than its children's. A root has the parent -1.
    void ReadNode(int fileIndex, int parent) {
        const tinygltf::Node& node = At(_file.nodes, fileIndex, "node");
        // This also ends a cycle, which would otherwise recurse forever: its first node is met
        // again with its index already set.
        if (_nodeIndices[fileIndex] >= 0)
            throw Error("node '" + node.name + "' has two parents");
        const int index = _nodeIndices[fileIndex] = static_cast<int>(_model.nodes.size());
        _model.nodes.push_back({node.name, parent, ToPose(node), {}, {}});
        for (const int child : node.children)
            ReadNode(child, index);
    }

    // From an index in the file to one in the model.
    int NodeIndex(int fileIndex) const {
        const int index = At(_nodeIndices, fileIndex, "node");
        if (index < 0)
            throw Error("node " + std::to_string(fileIndex) + " is used but is not in the scene");
        return index;
    }

    void ReadParts(const tinygltf::Node& source, ModelNode& node) {
        const tinygltf::Skin* skin = source.skin >= 0 ? &At(_file.skins, source.skin, "skin") : nullptr;
        // The order of the joints is kept, because the vertices name bones by their place in this
        // list.
        if (skin)
            for (const int joint : skin->joints)
                node.joints.push_back(NodeIndex(joint));

        // Nodes that show the same mesh share it, which lets them be drawn together.
        const tinygltf::Mesh& mesh = At(_file.meshes, source.mesh, "mesh");
        std::vector<ModelPart>& parts = _parts[source.mesh];
        // Starts at what was read before. For a mesh of two primitives, the first node reads 0 and
        // 1, and the next node starts at 2 and reads nothing.
        for (std::size_t index = parts.size(); index < mesh.primitives.size(); ++index) {
            const tinygltf::Primitive& primitive = mesh.primitives[index];
            const std::string material =
                primitive.material < 0 ? kDefaultMaterial : At(_file.materials, primitive.material, "material").name;
            // The first part keeps the mesh's plain name. In a mesh "Car", a second part in the
            // material "Glass" is called "Car_Glass".
            const std::string name = index == 0 ? mesh.name : mesh.name + "_" + material;
            parts.push_back({ReadMesh(name, primitive, skin), material});
        }
        node.parts = parts;
    }

    std::shared_ptr<Mesh> ReadMesh(const std::string& name, const tinygltf::Primitive& primitive,
                                   const tinygltf::Skin* skin) const {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION"))
            throw Error("mesh '" + name + "' is not made of triangles");
        const std::vector<Vec4> positions = ReadVectors(primitive.attributes.at("POSITION"));
        // An absent attribute gives the fallback for every vertex. One that is present must have
        // as many values as there are positions, so the loops below can share one index.
        const auto attribute = [&](const char* key, const Vec4& fallback) {
            const auto found = primitive.attributes.find(key);
            if (found == primitive.attributes.end())
                return std::vector<Vec4>(positions.size(), fallback);
            std::vector<Vec4> values = ReadVectors(found->second);
            if (values.size() != positions.size())
                throw Error("mesh '" + name + "' lacks " + key + " for some of its vertices");
            return values;
        };
        const std::vector<Vec4> normals = attribute("NORMAL", Vec4(kUp, 0.0f));
        const std::vector<Vec4> colors = attribute("COLOR_0", Vec4(1.0f));
        const std::vector<Vec4> uvs = attribute("TEXCOORD_0", Vec4(0.0f));

        std::vector<MeshVertex> vertices(positions.size());
        for (std::size_t index = 0; index < vertices.size(); ++index) {
            const Vec4& color = colors[index];
            // Neighbours often have equal colours, and reusing the converted one saves three
            // powers for each such vertex.
            const bool isSameColor = index > 0 && color == colors[index - 1];
            vertices[index] = {Vec3(positions[index] * kMirrorVector), Vec3(normals[index] * kMirrorVector),
                               isSameColor ? vertices[index - 1].color
                                           : ToColor32({ToSrgb(color.r), ToSrgb(color.g), ToSrgb(color.b), color.a}),
                               Vec2(uvs[index])};
        }

        auto mesh = std::make_shared<Mesh>(name);
        // Set comes before ReadSkin, as it clears any skin, and SetSkin compares the weights with
        // the vertices already in place.
        mesh->Set(vertices, ReadIndices(primitive, vertices.size()));
        // Without joints and weights, a vertex follows bone 0 entirely.
        if (skin)
            ReadSkin(*mesh, *skin, attribute("JOINTS_0", Vec4(0.0f)), attribute("WEIGHTS_0", Vec4(1, 0, 0, 0)));
        return mesh;
    }

    std::vector<std::uint32_t> ReadIndices(const tinygltf::Primitive& primitive, std::size_t vertexCount) const {
        std::vector<std::uint32_t> indices;
        if (primitive.indices < 0) {
            indices.resize(vertexCount);
            // Without an index list the vertices form triangles in their own order: 0, 1, 2, then
            // 3, 4, 5.
            std::iota(indices.begin(), indices.end(), 0);
        } else {
            for (const float number : ReadNumbers(primitive.indices))
                indices.push_back(ToIndex(number, vertexCount, "vertex"));
        }
        // The mirrored x turns each triangle inside out, and (0, 1, 2) becoming (0, 2, 1) turns it
        // back. One or two leftover indices are not touched here; Mesh::Set then refuses the list.
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
            std::swap(indices[first + 1], indices[first + 2]);
        return indices;
    }

    void ReadSkin(Mesh& mesh, const tinygltf::Skin& skin, const std::vector<Vec4>& joints,
                  const std::vector<Vec4>& weights) const {
        // Bones without matrices in the file have the identity as their bind pose.
        std::vector<Mat4> bindPoses(skin.joints.size(), Mat4(1.0f));
        if (skin.inverseBindMatrices >= 0) {
            const std::vector<float> numbers = ReadNumbers(skin.inverseBindMatrices);
            if (numbers.size() < bindPoses.size() * 16)
                throw Error("a skin has too few bind matrices");
            for (std::size_t bone = 0; bone < bindPoses.size(); ++bone) {
                // Both sides store columns one after another, so 16 floats copy straight into a
                // matrix. Bone 2 starts at number 32.
                std::memcpy(&bindPoses[bone][0][0], &numbers[bone * 16], sizeof(Mat4));
                bindPoses[bone] = Mirrored(bindPoses[bone]);
            }
        }
        std::vector<BoneWeight> boneWeights(joints.size());
        for (std::size_t vertex = 0; vertex < joints.size(); ++vertex) {
            for (int slot = 0; slot < 4; ++slot) {
                // All four slots are checked, even those of weight 0, so an unused slot must also
                // name an existing bone.
                const std::uint32_t bone = ToIndex(joints[vertex][slot], bindPoses.size(), "bone");
                boneWeights[vertex].bones[slot] = static_cast<std::uint8_t>(bone);
                boneWeights[vertex].weights[slot] = weights[vertex][slot];
            }
        }
        mesh.SetSkin(std::move(boneWeights), std::move(bindPoses));
    }

    ModelClip ReadClip(const tinygltf::Animation& animation) const {
        ModelClip clip;
        clip.name = animation.name;
        if (animation.extras.Has("loop"))
            clip.loops = animation.extras.Get("loop").Get<bool>();
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            // These channels change morph targets, and ReadChannel would take them for scales.
            if (source.target_path == "weights")
                continue;
            ClipChannel channel = ReadChannel(source.target_path, At(animation.samplers, source.sampler, "sampler"));
            const std::string& node = At(_file.nodes, source.target_node, "node").name;
            // A node's place in the clip's own list, by name. When the name is new, find returns
            // the end, whose index is the size of the list, and the push below puts the name
            // exactly there. Channels of one node thus share an entry.
            channel.node = static_cast<int>(std::ranges::find(clip.nodes, node) - clip.nodes.begin());
            if (channel.node == std::ssize(clip.nodes))
                clip.nodes.push_back(node);
            // ReadChannel has made sure that there are times and that they ascend, so the last is
            // the latest.
            clip.length = std::max(clip.length, channel.times.back());
            clip.channels.push_back(std::move(channel));
        }
        return clip;
    }

    ClipChannel ReadChannel(const std::string& path, const tinygltf::AnimationSampler& sampler) const {
        using enum ClipChannel::Property;
        ClipChannel channel;
        channel.property = path == "translation" ? Position : path == "rotation" ? Rotation : Scale;
        channel.isStepped = sampler.interpolation == "STEP";
        channel.times = ReadNumbers(sampler.input);
        channel.values = ReadVectors(sampler.output);
        // Cubic keys fail here, as they store three values for each time: 10 times come with 30
        // values.
        if (channel.times.empty() || channel.values.size() != channel.times.size() ||
            !std::ranges::is_sorted(channel.times))
            throw Error("a clip needs ascending times with one value for each (linear or stepped keys)");
        // Scales are left alone, since mirroring does not change a size along an axis.
        if (channel.property != Scale)
            for (Vec4& value : channel.values)
                value *= channel.property == Position ? kMirrorVector : kMirrorRotation;
        return channel;
    }

    /// Elements of up to four numbers; the missing ones are filled from (0, 0, 0, 1).
    std::vector<Vec4> ReadVectors(int accessorIndex) const {
        // Comes first because it checks the index, which is then used directly, and refuses a
        // width of 0 or less, by which the count is divided below.
        const std::vector<float> numbers = ReadNumbers(accessorIndex);
        const int width = tinygltf::GetNumComponentsInType(_file.accessors[accessorIndex].type);
        if (width > 4)
            throw Error("an accessor holds matrices where vectors belong");
        std::vector<Vec4> vectors(numbers.size() / width, Vec4(0.0f, 0.0f, 0.0f, 1.0f));
        // A position (1, 2, 3) becomes (1, 2, 3, 1), and a colour without alpha becomes opaque in
        // the same way.
        for (std::size_t index = 0; index < vectors.size(); ++index)
            std::copy_n(&numbers[index * width], width, &vectors[index].x);
        return vectors;
    }

    std::vector<float> ReadNumbers(int accessorIndex) const {
        const tinygltf::Accessor& accessor = At(_file.accessors, accessorIndex, "accessor");
        const tinygltf::BufferView& view = At(_file.bufferViews, accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& data = At(_file.buffers, view.buffer, "buffer").data;
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        // The size functions of tinygltf return negative values for kinds they do not know. Sparse
        // accessors keep part of their values elsewhere, which this loop does not gather.
        if (width <= 0 || size <= 0 || stride <= 0 || accessor.sparse.isSparse)
            throw Error("accessor " + std::to_string(accessorIndex) + " is of a kind that cannot be read");

        // Each term is tested alone first, so that the sum cannot overflow.
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own bytes and not a full stride: three positions of 12
        // bytes, 16 apart, take 2 * 16 + 12 = 44. An accessor with no elements passes and gives an
        // empty list.
        if (std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > data.size() ||
            (accessor.count > 0 && start + (accessor.count - 1) * stride + width * size > data.size()))
            throw Error("accessor " + std::to_string(accessorIndex) + " reaches past the end of its buffer");

        std::vector<float> numbers;
        numbers.reserve(accessor.count * width);
        for (std::size_t element = 0; element < accessor.count; ++element)
            for (int component = 0; component < width; ++component)
                numbers.push_back(ReadNumber(&data[start + element * stride + component * size], accessor));
        return numbers;
    }

    const tinygltf::Model& _file;
    Model& _model;
    // The model's index for each node of the file, or -1 while the scene has not reached it.
    std::vector<int> _nodeIndices;
    // The parts read so far for each mesh of the file.
    std::vector<std::vector<ModelPart>> _parts;
};

// Reports success without decoding, so tinygltf carries on with the rest of the file.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

} // namespace

Model ReadGltf(const std::string& path, std::string_view bytes) {
    Model model;
    model.path = path;
    try {
        tinygltf::TinyGLTF loader;
        loader.SetImageLoader(SkipImage, nullptr);
        tinygltf::Model file;
        std::string error;
        std::string warning;
        if (!loader.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size())))
            throw Error(std::string(Trim(error)));
        GltfReader(file, model).Read();
    } catch (const std::exception& fault) {
        // Wraps faults from the parser, the reader and Mesh alike, so that each names the file.
        // Warnings are dropped.
        throw Error(path + ": " + fault.what());
    }
    return model;
}

} // namespace Engine
