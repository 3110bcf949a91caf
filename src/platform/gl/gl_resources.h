// The GL copies of the engine's textures, meshes and shaders: made at first use, refreshed when the original has
// changed, and dropped after it has died.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "platform/gl/gl_framebuffer.h"
#include "platform/gl/gl_program.h"

#include <optional>
#include <unordered_map>

namespace Platform {

/// The shader inputs, as content/shaders/mesh.glsl declares them.
enum MeshAttribute : GLuint { kPosition, kNormal, kColor, kUv, kBoneIndices, kBoneWeights, kFirstInstanceAttribute };

class GlResources {
public:
    /// Binds the texture to a unit. Null stands for a white one.
    void BindTexture(int unit, const Engine::Texture* texture);
    /// Binds the mesh's vertex array.
    void BindMesh(const Engine::Mesh& mesh);
    const GlProgram& Program(const Engine::Shader& shader, bool isSkinned);
    /// What draws into a render target.
    const GlFramebuffer& Framebuffer(const Engine::Texture& target);

    void DropDead();

private:
    struct Copy {
        std::weak_ptr<char> identity;
        /// The version of the original that has been copied, or 0.
        std::uint32_t version = 0;
    };
    struct TextureCopy : Copy {
        GlTextureObject texture;
        std::optional<GlFramebuffer> framebuffer;
    };
    struct MeshCopy : Copy {
        GlVertexArray array;
        GlBuffer vertices;
        GlBuffer weights;
        GlBuffer indices;
    };
    struct ShaderCopy : Copy {
        std::optional<GlProgram> rigid;
        std::optional<GlProgram> skinned;
    };
    template <class T>
    using Copies = std::unordered_map<const void*, T>;

    template <class T>
    static T& CopyOf(Copies<T>& copies, const Engine::DeviceResource& original);
    TextureCopy& Bind(const Engine::Texture& texture);
    const Engine::Texture& White();

    Copies<TextureCopy> _textures;
    Copies<MeshCopy> _meshes;
    Copies<ShaderCopy> _shaders;
    std::optional<Engine::Texture> _white;
};

} // namespace Platform
