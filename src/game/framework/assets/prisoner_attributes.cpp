#include "game/framework/assets/prisoner_attributes.h"

#include "engine/core/error.h"

#include <array>

namespace Gaolwick {

namespace {

float PrisonerAttributes::*MemberOf(PrisonAttributeType type) {
    constexpr std::array kMembers = {&PrisonerAttributes::Cleanliness, &PrisonerAttributes::Satiety,
                                     &PrisonerAttributes::Safety,      &PrisonerAttributes::Mood,
                                     &PrisonerAttributes::Health,      &PrisonerAttributes::Comfort};
    const auto index = static_cast<std::size_t>(type);
    if (index >= kMembers.size())
        throw Engine::Error("There is no prisoner attribute " + Engine::EnumName(type));
    return kMembers[index];
}

} // namespace

float& PrisonerAttributes::operator[](PrisonAttributeType type) {
    return this->*MemberOf(type);
}

float PrisonerAttributes::operator[](PrisonAttributeType type) const {
    return this->*MemberOf(type);
}

} // namespace Gaolwick
