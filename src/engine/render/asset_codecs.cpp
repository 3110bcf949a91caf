/*
 * Turns address strings into loaded assets while fields are read. An empty string gives null in
 * each codec. For a mesh, FindMesh splits the address and goes from model to node to part, and a
 * null from it becomes an error that names the address.
 */
#include "engine/render/asset_codecs.h"

#include "engine/core/strings.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

namespace Engine {
namespace {

std::shared_ptr<Mesh> FindMesh(std::string_view address) {
    const std::size_t hash = address.find('#');
    const std::shared_ptr<const Model> model = Model::Load(address.substr(0, hash));
    if (hash == std::string_view::npos)
        return model->FirstMesh();

    const std::string_view place = address.substr(hash + 1);
    const std::size_t colon = place.find(':');
    // In "house#wall:2" the name is "wall"; without a colon substr takes all of `place`.
    const std::string_view name = place.substr(0, colon);
    const std::optional<long long> number = ParseInteger(name);
    // A name that parses as an integer is taken as a node number, even if a node is called that.
    // An unknown node or a malformed part becomes -1, which the range check below turns into null.
    const long long node = number ? *number : model->FindNode(name).value_or(-1);
    const long long part = colon == std::string_view::npos ? 0 : ParseInteger(place.substr(colon + 1)).value_or(-1);
    if (node < 0 || node >= std::ssize(model->nodes) || part < 0 || part >= std::ssize(model->nodes[node].parts))
        return nullptr;
    return model->nodes[node].parts[part].mesh;
}

} // namespace

void Codec<std::shared_ptr<Mesh>>::Read(const Json& json, std::shared_ptr<Mesh>& mesh, Decoder&) {
    const std::string& address = json.AsString();
    mesh = address.empty() ? nullptr : FindMesh(address);
    if (!mesh && !address.empty())
        throw Error("There is no mesh '" + address + "'");
}

void Codec<std::shared_ptr<Material>>::Read(const Json& json, std::shared_ptr<Material>& material, Decoder&) {
    material = json.AsString().empty() ? nullptr : Material::Load(json.AsString());
}

void Codec<std::shared_ptr<const Model>>::Read(const Json& json, std::shared_ptr<const Model>& model, Decoder&) {
    model = json.AsString().empty() ? nullptr : Model::Load(json.AsString());
}

} // namespace Engine
