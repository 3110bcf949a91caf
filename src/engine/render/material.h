// How a mesh is painted: a shader, its properties and a place in the drawing order. Materials are JSON files in
// content/materials/, known by name. A loaded one is shared by all its users, so copy it to change it for a few.
#pragma once

#include "engine/core/fields.h"
#include "engine/render/property_block.h"
#include "engine/render/shader.h"

namespace Engine {

/// How a material takes part in masking: `Write` marks where it is drawn, and shows no colour and hides nothing behind
/// it; `Inside` is seen only where something was marked before it in the same picture. Draw the marks first, by their
/// render queue.
DESCRIBED_ENUM(StencilUse, Off, Write, Inside);

class Material {
public:
    static constexpr int kOpaqueQueue = 2000;

    /// The material of that name, loaded once in a run. Throws when it is missing or malformed.
    static std::shared_ptr<Material> Load(std::string_view name);

    std::string name;
    std::shared_ptr<Shader> shader;
    /// Lower queues are drawn first.
    int renderQueue = kOpaqueQueue;
    /// Whether the shader's premultiplied colour is blended over the picture, writing no depth.
    bool transparent = false;
    /// Makes a transparent material write depth after all, so that a model's outside hides its inside.
    bool hidesInside = false;
    bool twoSided = false;
    StencilUse stencil = StencilUse::Off;
    PropertyBlock properties;
    /// The properties that a renderer can override. The shader reads them as aObject0, aObject1 and so on, which lets
    /// objects with different values share a draw call.
    std::vector<PropertyId> objectProperties;
};

} // namespace Engine
