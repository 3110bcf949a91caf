/*
 * Builds object trees from plans in separate passes. `Fill` creates the objects and components and
 * lists the latter in `_built`; `ReadFields` then walks that list twice, first to read fields and
 * bind references through `Binder`, then to call `OnBuilt`. For a clone, `Finish` must follow
 * `Build` to notify the parent and set the root's activity; a scene is opened by its `World`
 * instead.
 */
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/scene/plan.h"

namespace Engine::Detail {

/// Reads one component's fields, and finds the objects that they name.
class TreeBuilder::Binder final : public Decoder {
public:
    Binder(const SceneObject& root, const SceneObject* outside)
        : Decoder(Rules::Authored), _root(root), _outside(outside) {}

    // Authored values come first, and each one clears its field's binding. A field that still has
    // a binding afterwards is bound by its own name: one called "label" looks for an object named
    // "label" below this component's object.
    void Read(Component& component, const ComponentPlan& plan) {
        _object = &component.Object();
        _fields.clear();
        plan.type->listFields(component, _fields);
        for (const ComponentPlan::Value& value : plan.values) {
            ComponentField& field = _fields[value.field];
            ReadField(field, value.json, value.source, plan);
            field.binding = ComponentField::Binding::None;
        }
        _isByFieldName = true;
        for (ComponentField& field : _fields)
            if (field.binding != ComponentField::Binding::None)
                ReadField(field, field.access.name, plan.source, plan);
        _isByFieldName = false;
    }

    Referable* Resolve(std::string_view name, TargetTest test) override {
        const std::vector<std::string_view> path = Split(name, "/");
        Referable* target = nullptr;
        // "." means the component's own object, or a component on it.
        if (name == ".")
            target = TargetOn(*_object, test);
        else if (!path.empty())
            target = _isByFieldName ? FindBelow(*_object, path, test) : FindAround(path, test);
        // Only a lookup by field name may come back empty, and only for an optional field. A name
        // written in the document must be found, even if its field is optional.
        if (target || (_isByFieldName && _field->binding == ComponentField::Binding::Optional))
            return target;
        throw Error(Format("there is no object \"{0}\" of the right type {1} \"{2}\"", name,
                           _isByFieldName ? "below" : "near", _object->Name()));
    }

private:
    void ReadField(ComponentField& field, const Json& json, std::string_view source, const ComponentPlan& plan) {
        // `Resolve` and `TargetOn` are not told which field is being read, so it is kept here for
        // them.
        _field = &field;
        try {
            ReadDocument(json, field.access, field.access.name);
        } catch (const Error& error) {
            throw Error(Format("{0}: {1}.{2}", source, plan.type->name, error.what()));
        }
    }

    // Tries the object itself, then its components in order, and takes the first that passes the
    // test. A successful match also notes the field's name on the object, once however many fields
    // of that name bind to it.
    Referable* TargetOn(SceneObject& object, TargetTest test) const {
        Referable* target = test(object) ? &object : nullptr;
        for (std::size_t i = 0; !target && i < object._components.size(); ++i)
            if (test(*object._components[i]))
                target = object._components[i].get();
        if (target && std::ranges::find(object._boundNames, _field->access.name) == object._boundNames.end())
            object._boundNames.push_back(_field->access.name);
        return target;
    }

    // The rest of a path may lie at any depth: "Panel/Title" finds a "Title" anywhere below
    // "Panel". An object of the right name but without a fitting target gives null, so the search
    // goes on past it.
    Referable* Match(SceneObject& object, std::span<const std::string_view> path, TargetTest test) const {
        if (!SameName(object._name, path.front()))
            return nullptr;
        return path.size() == 1 ? TargetOn(object, test) : FindBelow(object, path.subspan(1), test);
    }

    /// Breadth first, so the nearest object of a name wins.
    Referable* FindBelow(const SceneObject& top, std::span<const std::string_view> path, TargetTest test) const {
        // `top` only starts the queue and is not matched itself. The queue grows during the loop,
        // which therefore goes by index.
        std::vector<const SceneObject*> queue{&top};
        for (std::size_t i = 0; i < queue.size(); ++i) {
            for (const auto& child : queue[i]->_children) {
                if (Referable* target = Match(*child, path, test))
                    return target;
                queue.push_back(child.get());
            }
        }
        return nullptr;
    }

    Referable* FindAround(std::span<const std::string_view> path, TargetTest test) const {
        // Widens the search one level at a time, trying what is below each object before the
        // object itself. From the root it jumps to `_outside` instead of the real parent, then
        // climbs from there; a null `_outside` ends the search.
        for (auto* scope = _object; scope;
             scope = scope == &_root ? const_cast<SceneObject*>(_outside) : scope->_parent) {
            if (Referable* target = FindBelow(*scope, path, test))
                return target;
            if (Referable* target = Match(*scope, path, test))
                return target;
        }
        return nullptr;
    }

    const SceneObject& _root;
    const SceneObject* _outside;
    SceneObject* _object = nullptr;
    std::vector<ComponentField> _fields;
    const ComponentField* _field = nullptr;
    bool _isByFieldName = false;
};

void TreeBuilder::Fill(SceneObject& object, const ObjectPlan& plan, int layer) {
    // The object keeps a pointer to its plan, so the plan must outlive it.
    object._plan = &plan;
    object._tag = plan.tag;
    // A layer is inherited until a plan sets its own: below an object on layer 5, a child without
    // one also gets 5.
    object._layer = plan.layer.value_or(layer);
    object._isActiveSelf = plan.isActive;
    object._localPosition = plan.position;
    object._localRotation = plan.rotation;
    object._localScale = plan.scale;
    for (const ComponentPlan& componentPlan : plan.components) {
        Component& component = *object._components.emplace_back(componentPlan.type->create());
        component._object = &object;
        component._enabled = componentPlan.isEnabled;
        // While this count is 0, a change of transform skips the loop over the components.
        object._transformListeners += component.ListensToTransform();
        _built.emplace_back(&component, &componentPlan);
    }
    for (const ObjectPlan& child : plan.children)
        Fill(object.AddChild(child.name), child, object._layer);
}

void TreeBuilder::ReadFields(const SceneObject& root, const SceneObject* outside) {
    Binder binder(root, outside);
    // All objects exist by now, so a field may refer to one that comes later in the tree.
    // `OnBuilt` waits for a second loop so that the components it reaches through references have
    // their fields read too.
    for (const auto& [component, plan] : _built)
        binder.Read(*component, *plan);
    for (const auto& [component, plan] : _built) {
        try {
            component->OnBuilt();
        } catch (const std::exception& error) {
            throw Error(Format("{0}: {1}: {2}", plan->source, plan->type->name, error.what()));
        }
    }
}

SceneObject& TreeBuilder::Build(const ObjectPlan& plan, SceneObject& parent, const SceneObject* outside) {
    SceneObject& root = parent.AddChild(plan.name);
    try {
        TreeBuilder builder;
        builder.Fill(root, plan, 0);
        // `Fill` has just copied the authored activity, which would leave the tree active while
        // its fields are still being read.
        root._isActiveSelf = false;
        builder.ReadFields(root, outside);
    } catch (...) {
        root.DestroyNow();
        throw;
    }
    return root;
}

// The scene itself is the root of the search, so objects under different top-level parents can
// refer to each other. On failure the caller must remove the half-built scene, as `Load` does.
void TreeBuilder::BuildScene(const ObjectPlan& plan, SceneObject& scene) {
    TreeBuilder builder;
    for (const ObjectPlan& child : plan.children)
        builder.Fill(scene.AddChild(child.name), child, 0);
    builder.ReadFields(scene, nullptr);
}

// The root must have a parent, which learns of the change before the root is activated.
void TreeBuilder::Finish(SceneObject& root, bool isActive) {
    root._parent->NotifyChildrenChanged();
    root.SetActive(isActive);
}

} // namespace Engine::Detail
