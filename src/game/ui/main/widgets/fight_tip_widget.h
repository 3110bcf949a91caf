// The sign of a fight that waits for the player: only the penalty guide shows it, over the fight that it explains.
#pragma once

#include "game/ui/main/widgets/main_page_widget.h"

namespace Gaolwick {

class FightContext;

class FightTipWidget : public MainPageWidget {
public:
    void SetUp() override;
    void OnPageFrame() override;

private:
    void FocusFight();
    void ShowFighting();
    void ShowWaiting();
    void OnEndFight();

    Control _btnFightTips;
    Part _imgFightFighting;
    Part _imgFightPunishing;
    Part _fightWaitTimeUi;
    Label _fightWaitTimeText;
    Part _fightUrgentTipsImage;
    Animation _animFightTipsBreath;
    Animation _animFightTipsBreathHurry;
    Animation _animFightTipsBrust;
    float _showFightUrgentTipsTime = 10;

    std::shared_ptr<FightContext> _fightContext;
    bool _isFightHurryAnimPlaying = false;

    FIELDS(_btnFightTips, _imgFightFighting, _imgFightPunishing, _fightWaitTimeUi, _fightWaitTimeText,
           _fightUrgentTipsImage, _animFightTipsBreath, _animFightTipsBreathHurry, _animFightTipsBrust,
           _showFightUrgentTipsTime)
};

} // namespace Gaolwick
