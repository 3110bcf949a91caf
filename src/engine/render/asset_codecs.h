// Lets meshes, materials and models be fields of components and configuration assets. Each is written as an address,
// which is loaded as it is read; an empty one gives none. A mesh is "model" for that model's first, or "model#node"
// with the node's name or number, followed by ":2" for the node's third part.
#pragma once

#include "engine/core/codec.h"

namespace Engine {

class Material;
class Mesh;
struct Model;

template <>
struct Codec<std::shared_ptr<Mesh>> {
    static void Read(const Json& json, std::shared_ptr<Mesh>& mesh, Decoder& decoder);
};
template <>
struct Codec<std::shared_ptr<Material>> {
    static void Read(const Json& json, std::shared_ptr<Material>& material, Decoder& decoder);
};
template <>
struct Codec<std::shared_ptr<const Model>> {
    static void Read(const Json& json, std::shared_ptr<const Model>& model, Decoder& decoder);
};

} // namespace Engine
