// Templates: authored object trees, parsed once and cloned as often as needed. docs/templates.md has the format.
//
// Everything here throws an `Error` that names the file, the line and the fault, and then leaves no object behind.
#pragma once

#include "engine/scene/component.h"

#include <typeinfo>

namespace Engine {

class Decoder;
class Json;

/// The address of a template, as a field of a component or a configuration asset.
class Template {
public:
    Template() = default;
    explicit Template(std::string address) : _address(std::move(address)) {}

    const std::string& Address() const { return _address; }
    /// The address's last part.
    std::string Name() const { return _address.substr(_address.rfind('/') + 1); }
    explicit operator bool() const { return !_address.empty(); }
    bool operator==(const Template&) const = default;
    std::size_t Hash() const { return std::hash<std::string>{}(_address); }

    bool Exists() const;
    /// Parses it now, so that the first clone costs no more than the others.
    void Preload() const;

    void ReadFrom(const Json& json, Decoder& decoder);

private:
    std::string _address;
};

/// How a clone begins. An inactive clone runs no hook but `OnBuilt` until it is activated.
enum class Activation { AsAuthored, Active, Inactive };

/// Clones the template as the last child of `parent`, or with none as a root of the active scene.
Ref<SceneObject> Instantiate(const Template& source, Ref<SceneObject> parent = {},
                             Activation activation = Activation::AsAuthored);
inline Ref<SceneObject> Instantiate(std::string_view address, Ref<SceneObject> parent = {},
                                    Activation activation = Activation::AsAuthored) {
    return Instantiate(Template(std::string(address)), parent, activation);
}

/// Clones an object of a template or a scene, such as a list's sample row, as it was authored (not as it is now).
/// References within it lead into the clone; those that lead out of it have the same targets as the original's.
Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent = {},
                             Activation activation = Activation::AsAuthored);

/// Clones the object that carries `original`, and gives the clone's component of the same type.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, Ref<SceneObject> parent = {},
                   Activation activation = Activation::AsAuthored) {
    return Instantiate(original->Object(), parent, activation)->template GetComponent<T>();
}

namespace Detail {
std::vector<std::unique_ptr<Component>> ReadAhead(const Template& source, const std::type_info& type);
}

/// Each component of type T in the template, its authored fields read, but built into no object and hooked into
/// nothing, its references left empty: for work that can begin before the first clone, such as reading the files that
/// the clone will load. Throws, as a clone would, for a template or a field that does not fit.
template <std::derived_from<Component> T>
std::vector<std::unique_ptr<T>> ReadAhead(const Template& source) {
    std::vector<std::unique_ptr<T>> components;
    for (std::unique_ptr<Component>& component : Detail::ReadAhead(source, typeid(T)))
        components.emplace_back(static_cast<T*>(component.release()));
    return components;
}

/// Every address that a `Template` field has been given in this run, so that a check can verify them.
std::vector<std::string> MentionedTemplates();

} // namespace Engine
