// A template after parsing: includes, styles and constants are resolved, and every attribute has found its field.
// Only the engine includes this. Each `source` ("file:line", for errors) is a view of the element's own, which the
// library keeps for the whole run as it keeps the plans: a prison's plans hold tens of thousands of them.
#pragma once

#include "engine/scene/registry.h"

#include <optional>

namespace Engine::Detail {

struct ComponentPlan {
    struct Value {
        /// The field's position in the type's list.
        std::size_t field;
        Json json;
        std::string_view source;
    };

    const ComponentType* type;
    std::vector<Value> values{};
    bool isEnabled = true;
    std::string_view source{};
};

struct ObjectPlan {
    std::string name;
    std::string tag;
    bool isActive = true;
    /// With none, the object takes the layer of the one above it in the template.
    std::optional<int> layer;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::vector<ComponentPlan> components;
    /// The component that its element is named after, which has the first pick of its attributes.
    const ComponentType* mainType = nullptr;
    std::vector<ObjectPlan> children;
    bool isScene = false;
    std::string_view source;
};

/// The path of the template with this address, in any format that can serve as one.
std::optional<std::string> FindTemplateFile(std::string_view address);

/// The plan of the template or scene with this address. It stays where it is for the whole run.
const ObjectPlan& PlanOf(std::string_view address);

/// Builds objects from plans.
class TreeBuilder {
public:
    /// Builds `plan` under `parent`, not yet active. References that the plan cannot satisfy are sought from `outside`.
    static SceneObject& Build(const ObjectPlan& plan, SceneObject& parent, const SceneObject* outside);
    /// Builds the plan's children as the roots of `scene`.
    static void BuildScene(const ObjectPlan& plan, SceneObject& scene);
    /// Lets a built tree take part in its scene.
    static void Finish(SceneObject& root, bool isActive);
    static const ObjectPlan* PlanBehind(const SceneObject& object) { return object._plan; }

private:
    class Binder;
    void Fill(SceneObject& object, const ObjectPlan& plan, int layer);
    void ReadFields(const SceneObject& root, const SceneObject* outside);

    std::vector<std::pair<Component*, const ComponentPlan*>> _built;
};

} // namespace Engine::Detail
