/*
 * Starts or stops the bound particle system on the first clip frame that finds one.
 */
#include "game/framework/pools/particle_control_asset.h"

#include "engine/render/particle_system.h"
#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(ParticleControlAsset);

void ParticleControlAsset::OnClipFrame(const Engine::ClipFrame& frame) {
    const auto particles = frame.binding.GetComponent<Engine::ParticleSystem>();
    // The flag is set only once a system is found; later frames then read true and leave.
    if (!particles || std::exchange(_hasActed, true))
        return;
    if (ControlType == ParticleControlType::Play)
        particles->Play();
    else
        particles->Stop();
}

} // namespace Gaolwick
