/*
 * Turns parsed plans into live objects, or into loose components for work ahead of the first
 * clone. Both `Instantiate` functions here find a plan, by address or through an object built from
 * it, and pass it to `Clone`, which builds the tree inactive and then finishes it. Addresses read
 * by `ReadFrom` gather in the run's state, where `MentionedTemplates` finds them.
 */
#include "engine/scene/template.h"

#include "engine/core/format.h"
#include "engine/scene/plan.h"
#include "engine/scene/world.h"

#include <set>

namespace Engine {
namespace {

struct Mentions {
    std::set<std::string> addresses;
};

// `outside` is where the search for a referenced name goes on once the clone's own tree has been
// tried. Null ends it there, so a template's references do not bind to objects around its new
// parent.
Ref<SceneObject> Clone(const Detail::ObjectPlan& plan, const Ref<SceneObject>& parent, Activation activation,
                       const SceneObject* outside) {
    if (plan.isScene)
        throw Error(std::string(plan.source) + ": a scene is loaded, not cloned");
    SceneObject& holder = parent ? *parent : Detail::World::Get().ActiveScene();
    const Ref<SceneObject> root = Detail::TreeBuilder::Build(plan, holder, outside);
    // `Build` leaves the root inactive whatever the plan says, so this step decides its activity,
    // after all references are bound.
    Detail::TreeBuilder::Finish(*root, activation == Activation::AsAuthored ? plan.isActive
                                                                            : activation == Activation::Active);
    return root;
}

/// Reads fields for a component that has no object to look for references around.
class AheadReader final : public Decoder {
public:
    AheadReader() : Decoder(Rules::Authored) {}
    Referable* Resolve(std::string_view, TargetTest) override { return nullptr; }

    // Reads an object's own components before its children's. The type must match exactly: a
    // component of a derived type is passed over.
    void ReadAll(const Detail::ObjectPlan& plan, const std::type_info& type,
                 std::vector<std::unique_ptr<Component>>& read) {
        for (const Detail::ComponentPlan& component : plan.components)
            if (*component.type->cppType == type)
                read.push_back(Read(component));
        for (const Detail::ObjectPlan& child : plan.children)
            ReadAll(child, type, read);
    }

private:
    std::unique_ptr<Component> Read(const Detail::ComponentPlan& plan) {
        std::unique_ptr<Component> component = plan.type->create();
        std::vector<ComponentField> fields;
        plan.type->listFields(*component, fields);
        // `value.field` is an index into the list that `listFields` has just filled, so the order
        // of that list matters.
        for (const Detail::ComponentPlan::Value& value : plan.values) {
            Detail::ErasedField field = fields[value.field].access;
            try {
                ReadDocument(value.json, field, field.name);
            } catch (const Error& error) {
                throw Error(Format("{0}: {1}.{2}", value.source, plan.type->name, error.what()));
            }
        }
        return component;
    }
};

} // namespace

std::vector<std::unique_ptr<Component>> Detail::ReadAhead(const Template& source, const std::type_info& type) {
    std::vector<std::unique_ptr<Component>> read;
    AheadReader().ReadAll(PlanOf(source.Address()), type, read);
    return read;
}

bool Template::Exists() const {
    return Detail::FindTemplateFile(_address).has_value();
}

void Template::Preload() const {
    Detail::PlanOf(_address);
}

void Template::ReadFrom(const Json& json, Decoder& decoder) {
    decoder.Read(json, _address);
    // An empty address stands for no template, so it is not recorded.
    if (!_address.empty())
        RunState<Mentions>().addresses.insert(_address);
}

Ref<SceneObject> Instantiate(const Template& source, Ref<SceneObject> parent, Activation activation) {
    return Clone(Detail::PlanOf(source.Address()), parent, activation, nullptr);
}

Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent, Activation activation) {
    const Detail::ObjectPlan* plan = Detail::TreeBuilder::PlanBehind(original);
    if (!plan)
        throw Error(original.Path() + " was made by code, so it cannot be cloned");
    // The original's parent lets names that lead out of the original be looked up from where it
    // stands, even when the clone goes under another parent.
    return Clone(*plan, parent, activation, original.Parent().Get());
}

std::vector<std::string> MentionedTemplates() {
    const std::set<std::string>& addresses = RunState<Mentions>().addresses;
    return {addresses.begin(), addresses.end()};
}

} // namespace Engine
