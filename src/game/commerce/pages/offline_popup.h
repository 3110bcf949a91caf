// Shows what the prison earned while the player was away. It can be taken as it is, or doubled by a video.
// GameLevelManager works the earnings out and credits them.
#pragma once

#include "engine/core/date_time.h"
#include "game/commerce/pages/video_buttons.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

struct OfflineEarningResult;

class OfflinePopup : public UIPage {
public:
    void UpdateData(const OfflineEarningResult& earning);

    /// "1h 30m 5s"; from two days on, only that it is more.
    static std::string GetOfflineTimeStr(Engine::TimeSpan away);
    /// "1h 05m".
    static std::string GetMaxOfflineTimeStr(int minutes);

    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseAfter() override;

private:
    void SetUpTextInfoUnit();
    void OnBtnDoubleReward();
    void Take(bool isDouble);

    Engine::Ref<Engine::Button> _btnContinue;
    Engine::Ref<VideoButtons> _btnDoubleReward;
    Engine::Ref<Engine::Text> _textOfflineTotal;
    Engine::Ref<Engine::Text> _textDiscOfficerName;
    Engine::Ref<Engine::Text> _textValidOfflineTime;
    Engine::Ref<Engine::Text> _textEarningMoney;
    Engine::Ref<Engine::Text> _textEarningPrestige;
    Engine::Ref<Engine::SceneObject> _textHint;
    Engine::Ref<Engine::SceneObject> _rectPrestigeUnit;
    Engine::Ref<Engine::RectTransform> _rectCoinIcon;
    Engine::Ref<Engine::RectTransform> _rectExpIcon;
    Engine::Color _textGreenColor;
    Engine::Color _textRedColor;

    /// Counts the earnings taken, so that a video knows whether those it was to double are still there.
    int _takenCount = 0;

    DERIVED_FIELDS(UIPage, _btnContinue, _btnDoubleReward, _textOfflineTotal, _textDiscOfficerName,
                   _textValidOfflineTime, _textEarningMoney, _textEarningPrestige, _textHint, _rectPrestigeUnit,
                   _rectCoinIcon, _rectExpIcon, _textGreenColor, _textRedColor)
};

} // namespace Gaolwick
