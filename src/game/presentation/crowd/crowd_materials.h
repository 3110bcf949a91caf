// The materials of crowd characters. All who share a mesh, a source material and an animation texture get the same one,
// and so are drawn in one call. Each opaque material has a render queue of its own, numbered in the order of first use.
#pragma once

#include <memory>

namespace Engine {
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace Gaolwick {

/// Without a texture, the source material itself; with one, a copy of it that reads that texture.
std::shared_ptr<Engine::Material> GetCrowdMaterial(const std::shared_ptr<Engine::Mesh>& mesh,
                                                   const std::shared_ptr<Engine::Material>& srcMat,
                                                   const std::shared_ptr<Engine::Texture>& animTexture);

} // namespace Gaolwick
