#include "game/features/quests/pages/quest_finish_panel.h"

#include "engine/input/screen.h"
#include "engine/scene/registry.h"
#include "game/framework/ui/screen_areas.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/ui/main/hub_helpers.h"

#include <algorithm>

namespace Gaolwick {

namespace Tweens = Engine::Tweens;

REGISTER_COMPONENT(QuestFinishPanel);

// It keeps below the feed, which moves down on a long screen.
void QuestFinishPanel::OnLoad() {
    _toast = Object().FindDescendant("Toast")->GetComponent<Engine::RectTransform>();
    Hub::DropOnLongScreen(_toast->Object());
    _toastHome = _toast->AnchoredPosition();
}

namespace {

/// The pages that it need not keep clear of besides itself: those under a pop-up, which take no touches while it is
/// open and lie dimmed under it, such as the hub.
std::vector<UIPageID> PagesToCover() {
    std::vector<UIPageID> pages{UIPageID::QuestFinishPanel};
    const Engine::Ref<UIManager> manager = UIManager::Instance();
    if (!manager)
        return pages;
    const std::vector<UIPageID> open = manager->GetAllOpenedPageIDHistory();
    const bool isPopupShown = std::ranges::any_of(open, [&](UIPageID id) {
        const UIManager::Page page = manager->GetPage(id);
        return id != UIPageID::QuestFinishPanel && page && page->Layer == UILayerType::Popup &&
               ScreenAreas::IsShown(page->Object());
    });
    if (isPopupShown)
        for (const UIPageID id : open)
            if (const UIManager::Page page = manager->GetPage(id);
                page && (page->Layer == UILayerType::Panel || page->Layer == UILayerType::Window))
                pages.push_back(id);
    return pages;
}

} // namespace

// Over a room's page, a pop-up or a tip it would hide what the player came for, so it takes the nearest place that
// leaves every text and control of the other open pages in sight; where there is none, its own. Under a pop-up, what
// the pop-up dims does not count.
void QuestFinishPanel::KeepClear() {
    constexpr float kStep = 24;
    const float scale = Engine::Screen::Scale();
    const float fromHome = (_toast->AnchoredPosition().y - _toastHome.y) * scale;
    Engine::Rect home = _toast->ScreenRect();
    home.min.y -= fromHome;
    home.max.y -= fromHome;
    const float screenHeight = Engine::Screen::Size().y;
    std::vector<float> shifts{0};
    for (float step = kStep * scale; home.min.y - step >= 0 || home.max.y + step <= screenHeight;
         step += kStep * scale) {
        if (home.min.y - step >= 0)
            shifts.push_back(-step);
        if (home.max.y + step <= screenHeight)
            shifts.push_back(step);
    }
    const std::optional<float> shift =
        ScreenAreas::FirstClearShift(home, shifts, ScreenAreas::TakenByPages(PagesToCover()));
    const Engine::Vec2 place = _toastHome + Engine::Vec2(0, shift.value_or(0) / scale);
    if (place != _toast->AnchoredPosition())
        _toast->SetAnchoredPosition(place);
}

void QuestFinishPanel::SetData(const std::string& infoText) {
    KillSequences();
    _infoText->SetText(infoText);
    _toast->RebuildLayout();
    KeepClear();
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
