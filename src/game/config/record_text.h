// A record on one line, for debugging: { Id:3,BubbleType:JailerPatrol,TextList:[1,2],}
#pragma once

#include "engine/core/format.h"
#include "game/config/records/actor_records.h"
#include "game/config/records/trial_flow_records.h"

namespace Cfg::Gaolwick {

// Declared ahead because KindToString, defined in between, calls back into it.
template <class T>
std::string ToString(const T& value);

namespace Detail {
template <class... Kinds, class Base>
std::string KindToString(const Base& value) {
    // Kinds with another id add empty text, so the sum is the text of the matching kind, or
    // nothing if the kind is not listed.
    return ((value.GetTypeId() == Kinds::kTypeId ? ToString(static_cast<const Kinds&>(value)) : "") + ...);
}
} // namespace Detail

template <class T>
std::string ToString(const T& value) {
    // Tested before the Described branch, which would print only the base's Speed and PrefabPath.
    if constexpr (std::is_same_v<T, ActorData>) {
        return Detail::KindToString<Prisoner, Jailer, FactotumActor, CookActor, DoctorActor, CommonActor>(value);
    } else if constexpr (std::is_same_v<T, TrialCaseCommand>) {
        return Detail::KindToString<CaseCommand_RunActorLine, CaseCommand_OpenOptionGroup,
                                    CaseCommand_CheckOptionSelect, CaseCommand_EnterMiniGame, CaseCommand_TrialResult,
                                    CaseCommand_CaptureActor>(value);
    } else if constexpr (Engine::Described<T>) {
        std::string text = "{ ";
        // The visitor takes fields by const reference, so the cast changes nothing. _Ref members
        // are not in FIELDS, so rows that point at each other cause no endless recursion.
        const_cast<T&>(value).VisitFields(
            [&](std::string_view name, const auto& field) { text += std::string(name) + ":" + ToString(field) + ","; });
        return text + "}";
    } else if constexpr (Engine::DescribedEnum<T>) {
        return Engine::EnumName(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        // Strings must be caught here, or the list branch would take them apart letter by letter.
        return Engine::ToText(value);
    } else if constexpr (requires { *value; }) {
        // An optional without a value or a null pointer leaves just the name, as in "Level:,".
        return value ? ToString(*value) : "";
    } else {
        std::string text;
        for (const auto& item : value)
            text += (&item == value.data() ? "" : ",") + ToString(item);
        return "[" + text + "]";
    }
}

} // namespace Cfg::Gaolwick
