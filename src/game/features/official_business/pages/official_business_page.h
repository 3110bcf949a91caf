// The list of pending official events: each with its picture, description, rewards and time left, a button to play it
// and one to have it done by a video. The list is the host's own, restored from the record.
#pragma once

#include "engine/ui/recycling_list.h"
#include "engine/ui/ui.h"
#include "game/framework/ui/controls/ui_refresh.h"
#include "game/framework/ui/ui_page.h"

#include <memory>

namespace Gaolwick {

struct OfficialEventState;

class OfficialEventCell : public Engine::ListCell {
public:
    Engine::Ref<Engine::Image> IconImage;
    Engine::Ref<Engine::Text> DescText;
    Engine::Ref<Engine::Text> RewardText_Exp;
    Engine::Ref<Engine::Text> RewardText_Chip;
    Engine::Ref<Engine::Text> TimeoutText;
    Engine::Ref<Engine::Button> GoButton;
    Engine::Ref<Engine::Button> AdButton;
    /// What the guide of official business shows of the first event: its rewards, its time left, and its button.

    void SetData(std::shared_ptr<OfficialEventState> eventState);
    void UpdateUi();
    void UpdateUi_Timeout();
    void UpdateAdUi();

    void OnCreate() override;
    void OnUpdate() override { UpdateUi_Timeout(); }

    FIELDS(IconImage, DescText, RewardText_Exp, RewardText_Chip, TimeoutText, GoButton, AdButton, _timer)

private:
    void OnGoClick();
    void OnAdClick();

    std::shared_ptr<OfficialEventState> _eventState;
    Engine::Ref<UIRefresh> _timer;
};

class OfficialEventScroller : public Engine::Component, public Engine::ListSource {
public:
    Engine::Template CellViewAsset;

    void UpdateUi();

    int GetNumberOfCells() override;
    float GetCellViewSize(int index) override;
    Engine::Ref<Engine::ListCell> GetCellView(int index) override;

    void OnCreate() override;

    FIELDS(CellViewAsset)
};

class OfficialBusinessPage : public UIPage {
public:
    /// None while the list is empty.
    Engine::Ref<OfficialEventCell> GetFirstCell() const;

private:
    void OnLoad() override;
    void OnOpenBefore() override;

    Engine::Ref<OfficialEventScroller> Scroller;
    Engine::Ref<Engine::SceneObject> EmptyText;
    Engine::Ref<Engine::Button> closeButton;

    DERIVED_FIELDS(UIPage, Scroller, EmptyText, closeButton)
};

/// An event's time-out as minutes and seconds: 125.5 s is 02:05.
std::string FormatTimeout(float seconds);

} // namespace Gaolwick
