// The component types that templates can name. Write `REGISTER_COMPONENT(Lantern);` in the class's .cpp file, inside
// its namespace, with the headers of everything that its `Ref` fields point at included.
//
// A component with fields lists them with `DERIVED_FIELDS(Base, ...)`, or with `FIELDS(...)` if its base has none to
// pass on.
#pragma once

#include "engine/core/codec.h"
#include "engine/scene/component.h"

#include <typeinfo>

#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool kIsRegistered##Type = ::Engine::RegisterComponent<Type>(#Type)

namespace Engine {

struct ComponentField {
    /// What happens to a field that a template does not mention.
    enum class Binding { None, Required, Optional };

    Detail::ErasedField access;
    Binding binding;
};

struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*create)();
    void (*listFields)(Component&, std::vector<ComponentField>&);
    const std::type_info* cppType = nullptr;
};

/// Null when no type has this name.
const ComponentType* FindComponentType(std::string_view name);

namespace Detail {
bool AddComponentType(const ComponentType& type);

template <class T>
inline constexpr auto kBindingOf = ComponentField::Binding::None;
template <class T>
inline constexpr auto kBindingOf<Ref<T>> = ComponentField::Binding::Required;
template <class T>
inline constexpr auto kBindingOf<MaybeRef<T>> = ComponentField::Binding::Optional;
} // namespace Detail

template <class T>
bool RegisterComponent(std::string_view name) {
    auto listFields = [](Component& component, std::vector<ComponentField>& fields) {
        static_cast<T&>(component).VisitFields([&fields]<class Field>(std::string_view fieldName, Field& field) {
            fields.push_back({Detail::ErasedField::Of(fieldName, field), Detail::kBindingOf<Field>});
        });
    };
    return Detail::AddComponentType({name, &Detail::MakeComponent<T>, listFields, &typeid(T)});
}

} // namespace Engine
