// Everything that one frame shows, as plain data: the engine fills it and a RenderDevice draws it, so draw calls and
// triangles can be counted with no device at all. Its pointers hold only until the game's logic runs again.
#pragma once

#include "engine/render/ui_draw_list.h"

#include <array>

namespace Engine {

class Material;
class Mesh;
class PropertyBlock;
class Shader;

/// How many of a material's properties can differ between the objects of one draw call.
inline constexpr std::size_t kMaxObjectProperties = 5;

/// One object of a draw call.
struct DrawInstance {
    /// The first three rows of the local-to-world matrix.
    std::array<Vec4, 3> world;
    /// The values of the material's per-object properties, in the material's order.
    std::array<Vec4, kMaxObjectProperties> properties;
};

/// One draw call: a mesh in a material, at one or more places.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
    /// A skinned mesh's range of DrawList::bones.
    std::uint32_t firstBone = 0;
    std::uint32_t boneCount = 0;
    /// Whether the instances are mirror images, whose front faces wind the other way.
    bool mirrored = false;
};

/// What one camera sees.
struct CameraPass {
    /// From the world to clip space, whose depth runs from -1 to 1.
    Mat4 viewProjection{1.0f};
    Vec3 right{1.0f, 0.0f, 0.0f};
    Vec3 up{0.0f, 1.0f, 0.0f};
    Vec3 forward{0.0f, 0.0f, 1.0f};
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// A render target, or null for the screen.
    const Texture* target = nullptr;
    /// The pass's range of DrawList::draws.
    std::uint32_t firstDraw = 0;
    std::uint32_t drawCount = 0;
};

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

struct DrawList {
    /// The screen in pixels.
    int width = 0;
    int height = 0;
    /// The cameras draw at this fraction of the screen's resolution. The UI always has all of it.
    float renderScale = 1.0f;
    /// Whether the cameras' pictures are multisampled.
    bool antialias = true;
    /// Seconds, for shaders that move.
    float time = 0.0f;
    /// The properties that every shader can read.
    const PropertyBlock* globals = nullptr;

    /// In drawing order: those with render targets, then the screen's.
    std::vector<CameraPass> passes;
    std::vector<MeshDraw> draws;
    std::vector<DrawInstance> instances;
    /// From a skinned mesh's bind pose to the world.
    std::vector<Mat4> bones;

    UiDrawList ui;
    const Shader* uiShader = nullptr;
    /// The main camera's view-projection matrix, for UiSpace::World.
    Mat4 worldUiViewProjection{1.0f};

    /// Empties the list and keeps its memory.
    void Clear();
    DrawStats Stats() const;
};

/// What the platform provides to show a frame.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual void Draw(const DrawList& list) = 0;
};

} // namespace Engine
