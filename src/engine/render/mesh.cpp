/*
 * Holds a mesh's triangles, bounds and optional skin, and raises the version whenever they change.
 * Set, Replace and Combine swap the geometry and drop the skin, so SetSkin must follow them. Their
 * new version comes from SetLocalBounds, which they reach directly or through Measure.
 */
#include "engine/render/mesh.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

void Mesh::Set(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) {
    // Comes before the vertices change: it compares with the old vertex count, and when it throws,
    // the mesh is still as it was.
    SetIndices(indices, vertices.size());
    _vertices.assign(vertices.begin(), vertices.end());
    _boneWeights.clear();
    _bindPoses.clear();
    Measure();
}

std::vector<MeshVertex> Mesh::Replace(std::vector<MeshVertex>&& vertices, std::span<const std::uint32_t> indices) {
    std::vector<MeshVertex> old = Take(std::move(vertices), indices);
    Measure();
    return old;
}

// For callers that know the bounds, which spares a pass over all the vertices.
std::vector<MeshVertex> Mesh::Replace(std::vector<MeshVertex>&& vertices, std::span<const std::uint32_t> indices,
                                      const Bounds& bounds) {
    std::vector<MeshVertex> old = Take(std::move(vertices), indices);
    SetLocalBounds(bounds);
    return old;
}

std::vector<MeshVertex> Mesh::Take(std::vector<MeshVertex>&& vertices, std::span<const std::uint32_t> indices) {
    SetIndices(indices, vertices.size());
    std::vector<MeshVertex> old = std::exchange(_vertices, std::move(vertices));
    // Emptying keeps the capacity, so the caller can fill the returned vector again without a new
    // allocation.
    old.clear();
    _boneWeights.clear();
    _bindPoses.clear();
    return old;
}

// A mesh set again in every frame mostly moves its vertices and keeps its triangles, which were checked against as
// many vertices before.
void Mesh::SetIndices(std::span<const std::uint32_t> indices, std::size_t vertexCount) {
    if (vertexCount == _vertices.size() && std::ranges::equal(indices, _indices))
        return;
    const auto isOutside = [&](std::uint32_t index) { return index >= vertexCount; };
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isOutside))
        throw std::invalid_argument("The indices of mesh '" + _name + "' do not describe triangles of its vertices");
    _indices.assign(indices.begin(), indices.end());
}

void Mesh::SetSkin(std::vector<BoneWeight> weights, std::vector<Mat4> bindPoses) {
    // All checks come before the first change, so a refused skin leaves the mesh untouched.
    // Without bind poses even bone 0 is out of range, so a mesh with vertices needs at least one.
    if (weights.size() != _vertices.size())
        throw std::invalid_argument("Mesh '" + _name + "' needs bone weights for each vertex");
    if (bindPoses.size() > kMaxBones)
        throw std::invalid_argument("Mesh '" + _name + "' has more than " + std::to_string(kMaxBones) + " bones");
    for (const BoneWeight& weight : weights)
        if (std::ranges::max(weight.bones) >= bindPoses.size())
            throw std::invalid_argument("Mesh '" + _name + "' is bound to a bone that it does not have");
    _boneWeights = std::move(weights);
    _bindPoses = std::move(bindPoses);
    NextVersion();
}

void Mesh::SetLocalBounds(const Bounds& bounds) {
    _bounds = bounds;
    NextVersion();
}

// A piece must not be this mesh itself, as its vertices are gone after Clear.
void Mesh::Combine(std::span<const Piece> pieces) {
    Clear();
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const Piece& piece : pieces) {
        vertexCount += piece.mesh->_vertices.size();
        indexCount += piece.mesh->_indices.size();
    }
    // Room for exactly what it holds now, as a combined mesh shrinks when its pieces become coarser.
    _vertices = std::vector<MeshVertex>();
    _indices = std::vector<std::uint32_t>();
    _vertices.reserve(vertexCount);
    _indices.reserve(indexCount);
    for (const Piece& piece : pieces)
        Append(piece);
    Measure();
}

void Mesh::Clear() {
    Set({}, {});
}

void Mesh::Append(const Piece& piece) {
    // Indices count from the start of the combined list: behind 4 earlier vertices, a piece's
    // index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    const glm::mat3 linear(piece.transform);
    const Vec3 translation(piece.transform[3]);
    // Keeps normals at right angles to their surface under uneven scaling. With x scaled by 2, the
    // normal's x is halved, and normalizing then restores its length.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(linear));
    for (MeshVertex vertex : piece.mesh->_vertices) {
        vertex.position = linear * vertex.position + translation;
        vertex.normal = glm::normalize(normalTransform * vertex.normal);
        _vertices.push_back(vertex);
    }

    // A mirror turns triangles inside out, so their corners are taken the other way round.
    const bool isMirrored = glm::determinant(linear) < 0.0f;
    const std::vector<std::uint32_t>& indices = piece.mesh->_indices;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        _indices.push_back(base + indices[first]);
        _indices.push_back(base + indices[first + (isMirrored ? 2 : 1)]);
        _indices.push_back(base + indices[first + (isMirrored ? 1 : 2)]);
    }
}

void Mesh::Measure() {
    // Starting from a vertex and not from zero keeps the origin out of the box when the mesh lies
    // away from it. An empty mesh gets a box of no size at the origin.
    Vec3 low = _vertices.empty() ? Vec3(0.0f) : _vertices.front().position;
    Vec3 high = low;
    for (const MeshVertex& vertex : _vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    SetLocalBounds({low, high});
}

} // namespace Engine
