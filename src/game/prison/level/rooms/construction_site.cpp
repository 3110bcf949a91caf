// The components on a building site's art. Its timeline calls their operations by name.
#include "engine/motion/timeline_clips.h"
#include "engine/render/particle_system.h"
#include "engine/scene/registry.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/prison/level/economy/economy_config.h"

namespace Gaolwick {
namespace {

using Engine::ParticleSystem;

/// Sounds only the first blows, so that a long construction does not nag.
class HammerSound final : public Engine::Component, public Engine::AnimationEventReceiver {
    bool OnAnimationEvent(std::string_view operation) override {
        if (operation != "PlayHammerSound")
            return false;
        if (++_hammerCount <= EconomyConfig::Instance().HammerPlayTimes &&
            !TrialManager::Instance()->IsTrialProcessing())
            AudioManager::PlaySound(AudioConfig::Instance().BuildHammerClip);
        return true;
    }

    int _hammerCount = 0;
};
REGISTER_COMPONENT(HammerSound);

/// The sparks of a blow, the chips that fly, and the ring of dust.
class ConstructionFX final : public Engine::Component, public Engine::AnimationEventReceiver {
    bool OnAnimationEvent(std::string_view operation) override {
        const Engine::Ref<ParticleSystem> effect = operation == "HitFX"   ? FX_Chui
                                                   : operation == "JuFX"  ? FX_Ju
                                                   : operation == "OrvFX" ? FX_Orv
                                                                          : nullptr;
        if (!effect)
            return false;
        effect->Stop();
        effect->Play();
        return true;
    }

    Engine::Ref<ParticleSystem> FX_Chui;
    Engine::Ref<ParticleSystem> FX_Ju;
    Engine::Ref<ParticleSystem> FX_Orv;
    FIELDS(FX_Chui, FX_Ju, FX_Orv)
};
REGISTER_COMPONENT(ConstructionFX);

} // namespace
} // namespace Gaolwick
