// Triangles that can be read and built at run time. Vertices keep the order in which they were given, so a shader can
// fetch by vertex id. Front faces are clockwise. Share a mesh through std::shared_ptr<Mesh>.
#pragma once

#include "engine/render/color32.h"
#include "engine/render/device_resource.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// The most bones that a skinned mesh can have.
inline constexpr std::size_t kMaxBones = 48;

struct MeshVertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Color32 color;
    Vec2 uv{0.0f};
};

struct BoneWeight {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{};
};

class Mesh : public DeviceResource {
public:
    /// A mesh and its place in a combined one.
    struct Piece {
        const Mesh* mesh = nullptr;
        Mat4 transform{1.0f};
    };

    explicit Mesh(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    /// Three for each triangle.
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    const Bounds& LocalBounds() const { return _bounds; }

    /// One for each vertex, or none.
    const std::vector<BoneWeight>& BoneWeights() const { return _boneWeights; }
    /// For each bone, from the mesh's space to the bone's.
    const std::vector<Mat4>& BindPoses() const { return _bindPoses; }
    bool IsSkinned() const { return !_boneWeights.empty(); }

    /// Replaces the triangles, drops the skin and measures the bounds. Throws when an index names no vertex.
    void Set(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices);
    /// As Set, but takes the vertices without copying them, and gives back those that it held, emptied: a mesh that is
    /// built anew in every frame, such as the shadows', then neither copies nor allocates.
    std::vector<MeshVertex> Replace(std::vector<MeshVertex>&& vertices, std::span<const std::uint32_t> indices);
    /// As Replace, but takes the bounds, which must be exactly those that measuring the vertices would give.
    std::vector<MeshVertex> Replace(std::vector<MeshVertex>&& vertices, std::span<const std::uint32_t> indices,
                                    const Bounds& bounds);
    /// The vertices, to be moved in place where the triangles stay as they are; the mesh counts as changed. Their
    /// bounds are then to be set (`SetLocalBounds`), to exactly what measuring them would give.
    std::span<MeshVertex> MoveVertices() {
        NextVersion();
        return _vertices;
    }
    /// Throws unless each vertex has a weight and each weight names one of the bind poses.
    void SetSkin(std::vector<BoneWeight> weights, std::vector<Mat4> bindPoses);
    /// Overrides the measured bounds, for a mesh that its shader moves.
    void SetLocalBounds(const Bounds& bounds);
    /// Replaces the triangles with those of all the pieces, each moved to its place, and keeps room for just those.
    void Combine(std::span<const Piece> pieces);
    /// Empties the mesh and keeps its memory.
    void Clear();

private:
    void Append(const Piece& piece);
    /// Throws, and keeps the old ones, when an index names none of that many vertices.
    void SetIndices(std::span<const std::uint32_t> indices, std::size_t vertexCount);
    /// Replace's work but the bounds: gives back the old vertices, emptied.
    std::vector<MeshVertex> Take(std::vector<MeshVertex>&& vertices, std::span<const std::uint32_t> indices);
    void Measure();

    std::string _name;
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<BoneWeight> _boneWeights;
    std::vector<Mat4> _bindPoses;
    Bounds _bounds{};
};

} // namespace Engine
