// A timeline clip that starts or stops the particle system to which its track is bound, children included.
// It acts once in each run of the timeline, and does nothing on a track that is bound to anything else.
#pragma once

#include "engine/motion/timeline.h"

namespace Gaolwick {

DESCRIBED_ENUM(ParticleControlType, Play, Stop);

class ParticleControlAsset : public Engine::TimelineClip {
public:
    void OnTimelineStart() override { _hasActed = false; }
    void OnClipFrame(const Engine::ClipFrame& frame) override;

    ParticleControlType ControlType = ParticleControlType::Play;

private:
    bool _hasActed = false;

    DERIVED_FIELDS(Engine::TimelineClip, ControlType)
};

} // namespace Gaolwick
