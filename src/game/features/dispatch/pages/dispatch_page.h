// The dispatch map: its points, each with the mission that waits, runs or has finished there, the player's cash and
// gems, and the way to the book of jailers.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/ui/ui.h"
#include "game/features/dispatch/dispatch_manager.h"
#include "game/features/dispatch/pages/dispatch_widgets.h"
#include "game/framework/ui/controls/number_roller.h"
#include "game/framework/ui/ui_page.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {

class DispatchPage;

enum class DispatchPageImageTipType { DispatchSuccess };

/// One point of the map.
class DispatchPoint : public Engine::Component {
public:
    int PointID = 0;

    void SetPage(DispatchPage* page) { _dispatchPage = page; }
    void UpdateUI();
    void UpdateTime();
    bool IsUnlock() const;
    const Engine::Ref<Engine::Button>& MainBtn() const { return _mainBtn; }
    const std::string& TimeTextNow() const { return _timeText->GetText(); }

    void OnCreate() override;
    void OnUpdate() override { UpdateTime(); }

private:
    void OnMainBtnPressed();
    void OnDisPatchRefresh(int pointId);
    void Enable();
    void Disable();

    DispatchPage* _dispatchPage = nullptr;
    const DispatchPointInfo* _pointInfo = nullptr;
    const DispatchInfo* _dispatchInfo = nullptr;
    DispatchManager::RecordPtr _record;

    Engine::Ref<Engine::SceneObject> _mainFunctionLayer;
    Engine::Ref<Engine::Button> _mainBtn;
    Engine::Ref<Engine::Image> _mainIcon;
    Engine::Ref<Engine::Text> _timeText;
    Engine::Ref<Engine::Text> _normalText;
    Engine::Ref<Engine::Text> _nameText;
    std::string CompleteSprite;
    std::string RunningSprite;
    Engine::Ref<GreyEffect> _greyEffect;
    Engine::Ref<Engine::SceneObject> _redPoint;
    Engine::Ref<Engine::AnimationSequence> _breathAnimation;
    Engine::Ref<Engine::AnimationSequence> _textJumpAnimation;
    Engine::Ref<Engine::AnimationSequence> _dispatchingEffect;

    FIELDS(PointID, _mainFunctionLayer, _mainBtn, _mainIcon, _timeText, _normalText, _nameText, CompleteSprite,
           RunningSprite, _greyEffect, _redPoint, _breathAnimation, _textJumpAnimation, _dispatchingEffect)
};

/// A region of the map, grey while every point in it is locked.
class DispatchPageMapGreyControl : public Engine::Component {
public:
    void UpdateGrey();

private:
    std::vector<Engine::Ref<DispatchPoint>> DispatchPointList;
    Engine::Ref<Engine::SceneObject> _greyCover;

    FIELDS(DispatchPointList, _greyCover)
};

class DispatchPage : public UIPage {
public:
    Engine::Vec2 CoinPosition() const;
    Engine::Vec2 GemPosition() const;
    Engine::Ref<Engine::Button> GetPointBtn(int pointId) const;
    const Engine::Ref<Engine::Button>& JailerHandBookBtn() const { return _handBookBtn; }
    void Tip(std::string_view text);
    void Tip(DispatchPageImageTipType type);
    /// Cash or gems flying from a reward to the map's counters, or to the top bar when the map is closed; the counter
    /// hears of the new balance as they land. The number only decides how many fly.
    static void FlyReward(FlyItemType type, Engine::Vec2 from, int number);

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnOpenAfter() override;
    void OnCloseAfter() override;
    void OnFirstFrame() override;
    void GoldUpdate(int gems) { _gemText->SetTarget(gems); }
    void CoinUpdate(int cash) { _coinText->SetTarget(cash); }
    void OnDisPatchStart(int) { Tip(DispatchPageImageTipType::DispatchSuccess); }
    void OnHoldJailerHandBookButtonPressed();

    Engine::Ref<Engine::Button> _closeBtn;
    Engine::Ref<Engine::SceneObject> _pointBtnLayer;
    Engine::Ref<FadingTip> _tip;
    Engine::Ref<FadingTip> _tipDispatchSuccess;
    Engine::Ref<Engine::Button> _handBookBtn;
    Engine::Ref<OrlaineNumberRoller> _coinText;
    Engine::Ref<OrlaineNumberRoller> _gemText;
    Engine::Ref<Engine::Image> _coinImageTrans;
    Engine::Ref<Engine::Image> _gemImageTrans;
    std::vector<Engine::Ref<DispatchPageMapGreyControl>> MapGreyControlList;
    Engine::OrderedMap<int, Engine::Ref<DispatchPoint>> _dispatchPointDic;

    DERIVED_FIELDS(UIPage, _closeBtn, _pointBtnLayer, _tip, _tipDispatchSuccess, _handBookBtn, _coinText, _gemText,
                   _coinImageTrans, _gemImageTrans, MapGreyControlList)
};

} // namespace Gaolwick
