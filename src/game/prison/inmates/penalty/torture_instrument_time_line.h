// The root of an instrument's cutscene: a small stage far from the prison, with a camera of its own, three prisoners to
// choose from and a timeline that runs in real time.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <memory>

namespace Engine {
class Camera;
class PlayableDirector;
class Texture;
} // namespace Engine

namespace Gaolwick {

class TortureInstrumentTimeLine final : public Engine::Component {
public:
    static constexpr std::string_view PrisonerAnimationTrackName = "PrisonerAnimationTrack";
    static constexpr std::string_view PrisonerAnimationTrackFxName = "PrisonerAnimationTrackFX";

    /// Which child of `Prisoners` stands for a prisoner whose row has this `TimelineCitizenPrefabPath`.
    static int ModelIndexOf(std::string_view modelKey);

    Engine::Color TimeLineBackgroundColor() const;
    void Play(std::string_view modelKey, std::shared_ptr<Engine::Texture> renderTexture);
    bool IsOver() const;

private:
    void OnCreate() override;
    void AimCamera(std::shared_ptr<Engine::Texture> renderTexture);
    void DrawDebug() const;

    Engine::Ref<Engine::PlayableDirector> _director;
    Engine::Ref<Engine::Camera> TimeLineCamera;
    Engine::Ref<Engine::SceneObject> Prisoners;

    FIELDS(_director, TimeLineCamera, Prisoners)
};

/// Moves its object onto a node of a model as the cutscene begins: a prop into a hand, or a figure onto its mark.
class StageAttachment final : public Engine::Component {
public:
    void Attach() { Object().SetParent(_to); }

private:
    Engine::Ref<Engine::SceneObject> _to;

    FIELDS(_to)
};

} // namespace Gaolwick
