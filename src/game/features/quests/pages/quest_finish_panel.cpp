#include "game/features/quests/pages/quest_finish_panel.h"

#include "engine/scene/registry.h"
#include "game/ui/main/hub_helpers.h"

namespace Gaolwick {

namespace Tweens = Engine::Tweens;

REGISTER_COMPONENT(QuestFinishPanel);

// It keeps below the feed, which moves down on a long screen.
void QuestFinishPanel::OnLoad() {
    Hub::DropOnLongScreen(*Object().FindDescendant("Toast"));
}

void QuestFinishPanel::SetData(const std::string& infoText) {
    KillSequences();
    _infoText->SetText(infoText);
    PlayInfo();
    PlayFlash();
}

void QuestFinishPanel::KillSequences() const {
    _infoSequence.Kill();
    _bgSequence.Kill();
}

void QuestFinishPanel::PlayInfo() {
    constexpr float kReadingSeconds = 1.5f;
    const Engine::Ref<Engine::SceneObject> info = _infoCanvasGroup->Object();
    _infoCanvasGroup->SetAlpha(0);
    info->SetLocalScale(_infoStartScale);
    _infoSequence = Tweens::Sequence(this)
                        .Append(Tweens::Scale(info, Engine::Vec3(1), 0.5f).SetEase(Engine::Ease::OutBack))
                        .Join(Tweens::Fade(info, 1, 0.3f))
                        .AppendInterval(kReadingSeconds)
                        .Append(Tweens::Scale(info, _infoStartScale, 0.5f))
                        .Join(Tweens::Fade(info, 0, 0.5f))
                        .SetRealTime()
                        .OnComplete(this, [this] { Close(); });
}

void QuestFinishPanel::PlayFlash() {
    const Engine::Ref<Engine::SceneObject> flash = _infoBGCanvasGroup->Object();
    _infoBGCanvasGroup->SetAlpha(0.2f);
    flash->SetLocalScale(_infoBGStartScale);
    _bgSequence = Tweens::Sequence(this)
                      .Append(Tweens::Scale(flash, _infoBGEndScale, 0.6f))
                      .Join(Tweens::Fade(flash, 0.6f, 0.3f))
                      .Insert(0.3f, Tweens::Fade(flash, 0, 0.2f))
                      .SetRealTime();
}

} // namespace Gaolwick
