/*
 * Keeps GL copies of engine objects in maps keyed by the address of each original's identity. A
 * lookup goes through `CopyOf`, which adds an empty entry for a new original, and the caller then
 * compares versions and uploads what is out of date. Programs and framebuffers are instead built
 * once, when first asked for. `DropDead` removes entries whose identity has expired, and it is the
 * only place that erases from the maps.
 */
#include "platform/gl/gl_resources.h"

#include <stdexcept>

namespace Platform {
namespace {

using Engine::BoneWeight;
using Engine::MeshVertex;
using Engine::Texture;
using Engine::TextureFormat;

struct GlFormat {
    GLenum storage;
    GLenum channels;
    GLenum type;
};

GlFormat ToGl(TextureFormat format) {
    switch (format) {
    case TextureFormat::R8:
        return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case TextureFormat::Rgba8:
        return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    case TextureFormat::RgbHalf:
        return {GL_RGB16F, GL_RGB, GL_HALF_FLOAT};
    case TextureFormat::RgbaHalf:
        return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
    case TextureFormat::RgbaFloat:
        return {GL_RGBA32F, GL_RGBA, GL_FLOAT};
    }
    throw std::out_of_range("Unknown texture format");
}

// Works on the texture bound at the moment. `glTexStorage2D` fixes size and format for good, so
// this may run only once for each GL texture.
void Allocate(const Texture& texture) {
    glTexStorage2D(GL_TEXTURE_2D, 1, ToGl(texture.Format()).storage, texture.Width(), texture.Height());
    const GLint filter = texture.Filter() == Engine::TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A render target gets its texels from drawing, so nothing is uploaded over them.
void UploadRows(const Texture& texture, Texture::Rows rows) {
    if (texture.IsRenderTarget() || rows.count == 0)
        return;
    const GlFormat format = ToGl(texture.Format());
    // Rows lie one after another: at 4 bytes per texel and 256 texels per row, row 10 starts at
    // byte 10240.
    const std::size_t offset = static_cast<std::size_t>(rows.first) * texture.Width() * texture.BytesPerTexel();
    // GL expects rows to start at multiples of 4 bytes by default. An R8 texture 5 texels wide has
    // rows of 5 bytes, which would be read as if they took 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), rows.count, format.channels, format.type,
                    texture.Texels().data() + offset);
}

} // namespace

// The reference outlasts later insertions, because an `unordered_map` does not move its elements
// when it grows.
template <class T>
T& GlResources::CopyOf(Copies<T>& copies, const Engine::DeviceResource& original) {
    const auto [entry, isNew] = copies.try_emplace(original.Identity().get());
    if (isNew)
        entry->second.identity = original.Identity();
    return entry->second;
}

void GlResources::BindTexture(int unit, const Texture* texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Bind(texture ? *texture : White());
}

void GlResources::BindMesh(const Engine::Mesh& mesh) {
    MeshCopy& copy = CopyOf(_meshes, mesh);
    // The vertex array records the index buffer and the attributes set below, so it must be bound
    // before them.
    glBindVertexArray(copy.array.Name());
    if (copy.version == mesh.Version())
        return;
    // A first upload is taken as lasting. A mesh that comes back with a new version is expected to
    // change again.
    const GLenum usage = copy.version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    copy.version = mesh.Version();

    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Indices(), usage);
    Fill(GL_ARRAY_BUFFER, copy.vertices, mesh.Vertices(), usage);
    SetAttribute(kPosition, 3, GL_FLOAT, false, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(kNormal, 3, GL_FLOAT, false, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, true, sizeof(MeshVertex), offsetof(MeshVertex, color));
    SetAttribute(kUv, 2, GL_FLOAT, false, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    if (mesh.IsSkinned()) {
        Fill(GL_ARRAY_BUFFER, copy.weights, mesh.BoneWeights(), usage);
        SetAttribute(kBoneIndices, 4, GL_UNSIGNED_BYTE, false, sizeof(BoneWeight), offsetof(BoneWeight, bones));
        SetAttribute(kBoneWeights, 4, GL_FLOAT, false, sizeof(BoneWeight), offsetof(BoneWeight, weights));
    } else {
        // The array may still have these inputs enabled from an earlier, skinned version of the
        // mesh.
        glDisableVertexAttribArray(kBoneIndices);
        glDisableVertexAttribArray(kBoneWeights);
    }
}

const GlProgram& GlResources::Program(const Engine::Shader& shader, bool isSkinned) {
    ShaderCopy& copy = CopyOf(_shaders, shader);
    std::optional<GlProgram>& program = isSkinned ? copy.skinned : copy.rigid;
    // If compiling throws, the optional stays empty and the next request tries again.
    if (!program)
        program.emplace(shader, isSkinned);
    return *program;
}

const GlFramebuffer& GlResources::Framebuffer(const Texture& target) {
    TextureCopy& copy = Bind(target);
    if (!copy.framebuffer)
        copy.framebuffer.emplace(GlFramebuffer::Format{target.Width(), target.Height(), 0, true}, copy.texture.Name());
    return *copy.framebuffer;
}

// Runs before a frame looks up its copies, so that a new original at a reused address cannot find
// the entry of a dead one.
void GlResources::DropDead() {
    const auto isDead = [](const auto& entry) { return entry.second.identity.expired(); };
    std::erase_if(_textures, isDead);
    std::erase_if(_meshes, isDead);
    std::erase_if(_shaders, isDead);
}

GlResources::TextureCopy& GlResources::Bind(const Texture& texture) {
    TextureCopy& copy = CopyOf(_textures, texture);
    glBindTexture(GL_TEXTURE_2D, copy.texture.Name());
    if (copy.version == 0)
        Allocate(texture);
    // A copy at version 3 of a texture at version 5 receives just the rows changed since 3.
    if (copy.version != texture.Version())
        UploadRows(texture, texture.RowsChangedSince(copy.version));
    copy.version = texture.Version();
    return copy;
}

// Kept as a member so that its identity lives on and its GL copy is not dropped and made again.
const Texture& GlResources::White() {
    if (!_white) {
        const Engine::Color32 white;
        _white.emplace(1, 1).Write(0, 0, 1, 1, &white);
    }
    return *_white;
}

} // namespace Platform
