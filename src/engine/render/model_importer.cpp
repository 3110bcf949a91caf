// Makes every glTF model a template: its nodes become objects, and its meshes renderers.
#include "engine/core/json.h"
#include "engine/render/model.h"
#include "engine/scene/element.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

/// A skinned node of this ending holds a coarser copy of the figure, which is not shown beside the fine one.
constexpr std::string_view kCoarseCopySuffix = "_Lod";

std::string Spell(const Vec3& vector) {
    return fmt::format("{} {} {}", vector.x, vector.y, vector.z);
}

Element MakeObject(const Model& model, const std::string& name) {
    return {.tag = "Object", .attributes = {{"name", name}}, .source = model.path};
}

// The mesh is addressed by the model's path, the node's index and the part's: the second part of
// node 3 in a.glb is "a.glb#3:1".
Element MakeRenderer(const Model& model, int index, std::size_t part) {
    const ModelNode& node = model.nodes[index];
    Element renderer{.tag = "MeshRenderer",
                     .attributes = {{"mesh", fmt::format("{}#{}:{}", model.path, index, part)},
                                    {"material", node.parts[part].material}},
                     .source = model.path};
    // Joints are indices into the model's nodes, but a template names its objects, so the bones
    // are written as a JSON array of node names in joint order.
    if (!node.joints.empty()) {
        Json bones = Json::Array();
        for (const int joint : node.joints)
            bones.Add(model.nodes[joint].name);
        renderer.tag = "SkinnedMeshRenderer";
        renderer.attributes.push_back({"bones", bones.Dump()});
    }
    return renderer;
}

Element MakePart(const Model& model, int index, std::size_t part) {
    const ModelNode& node = model.nodes[index];
    Element object = MakeObject(model, node.name + "_" + node.parts[part].material);
    object.attributes.push_back({"tag", kModelPartTag});
    object.children.push_back(MakeRenderer(model, index, part));
    return object;
}

void AddChildren(const Model& model, int parent, Element& object);

Element MakeNode(const Model& model, int index) {
    const ModelNode& node = model.nodes[index];
    Element object = MakeObject(model, node.name);
    object.attributes.push_back({"position", Spell(node.pose.position)});
    object.attributes.push_back({"rotation", Spell(ToEuler(node.pose.rotation))});
    object.attributes.push_back({"scale", Spell(node.pose.scale)});
    // Only a skinned node is hidden for its name. An unskinned one with the same ending stays
    // shown.
    if (!node.joints.empty() && node.name.ends_with(kCoarseCopySuffix))
        object.attributes.push_back({"active", "false"});

    // A node with three parts gets one renderer of its own and two child objects, which come
    // before its child nodes.
    for (std::size_t part = 0; part < node.parts.size(); ++part)
        object.children.push_back(part == 0 ? MakeRenderer(model, index, part) : MakePart(model, index, part));
    AddChildren(model, index, object);
    return object;
}

void AddChildren(const Model& model, int parent, Element& object) {
    // A parent comes before its children, so the scan can start just after it, and the recursion
    // through MakeNode must end. For the roots, a parent of -1 starts it at 0.
    for (int index = parent + 1; index < std::ssize(model.nodes); ++index)
        if (model.nodes[index].parent == parent)
            object.children.push_back(MakeNode(model, index));
}

// A sole root becomes the template's root. It is node 0, as nothing can come before its own
// parent. Otherwise an object named after the file holds the roots: "models/tree.glb" gives
// "tree".
Element MakeRoot(const Model& model) {
    if (std::ranges::count(model.nodes, -1, &ModelNode::parent) == 1)
        return MakeNode(model, 0);
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is taken.
    const std::string file = model.path.substr(model.path.rfind('/') + 1);
    Element root = MakeObject(model, file.substr(0, file.rfind('.')));
    AddChildren(model, -1, root);
    return root;
}

Element ImportModel(const std::string& path) {
    const std::shared_ptr<const Model> model = Model::Load(path);
    Element root = MakeRoot(*model);
    if (!model->clips.empty())
        root.children.push_back({.tag = "ModelClips", .attributes = {{"model", path}}, .source = path});
    return root;
}

// Registration is a side effect of initialising this constant, whose value nothing reads.
[[maybe_unused]] const bool kIsRegistered = RegisterTemplateImporter(".glb", &ImportModel);

} // namespace
} // namespace Engine
