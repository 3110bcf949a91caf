/*
 * Builds materials from their JSON descriptions and keeps them by name for the length of a run.
 * Load looks in that store first and calls ReadMaterial only for a name it does not hold, so later
 * callers get the same object.
 */
#include "engine/render/material.h"

#include "engine/assets/assets.h"
#include "engine/core/codec.h"
#include "engine/core/run_state.h"
#include "engine/render/draw_list.h"

#include <map>

namespace Engine {
namespace {

struct MaterialFile {
    std::string shader;
    int renderQueue = Material::kOpaqueQueue;
    bool transparent = false;
    bool hidesInside = false;
    bool twoSided = false;
    StencilUse stencil = StencilUse::Off;
    std::vector<std::string> objectProperties;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, float> numbers;

    FIELDS(shader, renderQueue, transparent, hidesInside, twoSided, stencil, objectProperties, colors, numbers)
};

struct LoadedMaterials {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::shared_ptr<Material>, std::less<>> byName;
};

std::shared_ptr<Material> ReadMaterial(const std::string& name) {
    const std::string address = "materials/" + name;
    const auto file = FromJson<MaterialFile>(Assets::LoadJson(address), Decoder::Rules::Authored, address);
    // A DrawInstance has room for just kMaxObjectProperties values, so a longer list fails at
    // loading and not while drawing.
    if (file.objectProperties.size() > kMaxObjectProperties)
        throw Error(address + ": too many objectProperties");

    auto material = std::make_shared<Material>();
    material->name = name;
    material->shader = Shader::Load(file.shader);
    material->renderQueue = file.renderQueue;
    material->transparent = file.transparent;
    material->hidesInside = file.hidesInside;
    material->twoSided = file.twoSided;
    material->stencil = file.stencil;
    for (const std::string_view property : file.objectProperties)
        material->objectProperties.emplace_back(property);
    for (const auto& [property, color] : file.colors)
        material->properties.SetColor(property.c_str(), color);
    for (const auto& [property, number] : file.numbers)
        material->properties.SetFloat(property.c_str(), number);
    return material;
}

} // namespace

std::shared_ptr<Material> Material::Load(std::string_view name) {
    auto& loaded = RunState<LoadedMaterials>().byName;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;
    // The right side of an assignment runs first. When ReadMaterial throws, no empty entry is left
    // behind, and the next Load tries again.
    return loaded[std::string(name)] = ReadMaterial(std::string(name));
}

} // namespace Engine
