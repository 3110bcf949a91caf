// A particle effect on a canvas, in design units and real time. It takes every attribute of `ParticleSettings`, so here
// `size` is the particles' and not the rectangle's.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/graphic.h"

namespace Engine {

class UiParticles : public Graphic {
public:
    UiParticles();

    /// Begins emitting anew. Particles that are under way go on.
    void Play() { _emitter.Play(); }
    void Stop() { _emitter.Stop(); }
    void Clear();
    bool IsAlive() const { return _emitter.IsAlive(); }
    bool IsEmitting() const { return _emitter.IsEmitting(); }
    /// Each particle is drawn towards this object, and reaches it as its life ends.
    void SetAttractor(Ref<SceneObject> attractor) { _attractor = attractor; }
    /// A particle whose picture overlaps one of these rectangles, in world units, is drawn at `alpha` of its own:
    /// so it does not hide what lies there.
    void SetFadeAreas(std::vector<Rect> areas, float alpha) {
        _fadeAreas = std::move(areas);
        _fadedAlpha = alpha;
    }

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    template <class Visitor>
    void VisitFields(Visitor&& visitor) {
        Graphic::VisitFields(visitor);
        _settings.VisitFields(visitor);
        Detail::VisitNamed(visitor, "sprite, additive, playOnEnable, attractor", _sprite, _additive, _playOnEnable,
                           _attractor);
    }

protected:
    void BuildMesh(UiMesh& mesh, float pixelsPerUnit) override;

private:
    ParticleSettings _settings;
    ParticleEmitter _emitter;
    Sprite _sprite;
    bool _additive = false;
    bool _playOnEnable = false;
    MaybeRef<SceneObject> _attractor;
    std::vector<Rect> _fadeAreas;
    float _fadedAlpha = 1;
};

} // namespace Engine
