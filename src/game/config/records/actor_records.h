// The kinds of walking character, and what they say.
#pragma once

#include "game/config/enums/actor_enums.h"
#include "game/config/record.h"

#include <memory>

namespace Cfg::Gaolwick {

/// What every character has. In the file, "$type" names the concrete kind.
struct ActorData {
    float Speed = 0; ///< Metres per second.
    std::string PrefabPath;

    virtual ~ActorData() = default;
    virtual int GetTypeId() const = 0;

    FIELDS(Speed, PrefabPath)
};

/// A character of the court.
struct CommonActor : ActorData {
    static constexpr std::string_view kTypeName = "CommonActor";
    static constexpr int kTypeId = 1441393346;
    int GetTypeId() const override { return kTypeId; }
};

/// A character of the prison.
struct PrisonActor : ActorData {
    std::optional<int> Level; ///< The only prison in which it appears; all of them without a value.
    float ProbabilitySpawnGarbage = 0;

    const PrisonLevelInfo* Level_Ref = nullptr;

    DERIVED_FIELDS(ActorData, Level, ProbabilitySpawnGarbage)
};

struct FactotumActor : PrisonActor {
    static constexpr std::string_view kTypeName = "FactotumActor";
    static constexpr int kTypeId = -62462524;
    int GetTypeId() const override { return kTypeId; }
};

struct CookActor : PrisonActor {
    static constexpr std::string_view kTypeName = "CookActor";
    static constexpr int kTypeId = -1644178043;
    int GetTypeId() const override { return kTypeId; }
};

struct DoctorActor : PrisonActor {
    static constexpr std::string_view kTypeName = "DoctorActor";
    static constexpr int kTypeId = -31595506;
    int GetTypeId() const override { return kTypeId; }
};

/// A character that fights in rebellions.
struct CombatActor : PrisonActor {
    float Hp = 0;
    float Damage = 0;
    float AttackInterval = 0;
    float AttackDistance = 0;

    DERIVED_FIELDS(PrisonActor, Hp, Damage, AttackInterval, AttackDistance)
};

struct Prisoner : CombatActor {
    PrisonerHazardLevel HazardLevel{};
    std::string NakedPrefabPath;
    std::string DirtyPrefabPath;
    std::string CitizenPrefabPath;         ///< Who walks out when he is released.
    std::string TimelineCitizenPrefabPath; ///< Only chooses the figure in an instrument's cinematic.

    static constexpr std::string_view kTypeName = "Prisoner";
    static constexpr int kTypeId = 1549954688;
    int GetTypeId() const override { return kTypeId; }

    DERIVED_FIELDS(CombatActor, HazardLevel, NakedPrefabPath, DirtyPrefabPath, CitizenPrefabPath,
                   TimelineCitizenPrefabPath)
};

struct Jailer : CombatActor {
    float View = 0;

    static constexpr std::string_view kTypeName = "Jailer";
    static constexpr int kTypeId = 2147089359;
    int GetTypeId() const override { return kTypeId; }

    DERIVED_FIELDS(CombatActor, View)
};

/// A row of the actor table. Saves name prisoners by its id.
struct Actor {
    int Id = 0;
    std::shared_ptr<ActorData> Type;

    /// The row's data if it is of that kind (which may be abstract, like PrisonActor), else null.
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(Type.get());
    }

    FIELDS(Id, Type)
};

struct ActorBubbleInfo {
    int Id = 0;
    ActorBubbleType BubbleType{};
    std::vector<int> TextList; ///< Each number n stands for the term "ActorBubble_n".

    FIELDS(Id, BubbleType, TextList)
    static constexpr KeySpelling kKeys{KeyStyle::Pascal, "id"};
};

} // namespace Cfg::Gaolwick
