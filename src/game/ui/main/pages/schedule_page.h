// The prisoners' day as a timeline from 23:00 down to 23:00, with a cursor at the present time. It only shows.
#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "game/config/enums/actor_enums.h"
#include "game/framework/pools/pool.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class ScheduleStageQuad;

class SchedulePage : public UIPage {
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnUpdate() override;

    void BuildRuler();
    void BuildStages();
    /// How far below the top of the timeline a time lies.
    float DepthOf(int daySeconds) const;
    void UpdateCursor();
    void UpdateClock();
    void UpdateLanterns();
    void UpdateStageIcon();

    Engine::Ref<Engine::Button> _btnClose;
    Engine::Ref<Engine::Button> _btnClose2;
    Engine::Ref<Engine::Text> _timeText;
    Engine::Ref<Engine::Text> _textCurrent;
    Engine::Ref<Engine::Image> _imageProgress;
    Engine::Ref<Engine::Image> _scheduleStageImage;
    Engine::Ref<Engine::AnimationSequence> _animProgressMainText;
    Engine::Ref<Engine::AnimationSequence> _animProgressIcon;
    /// A picture for each prison.
    std::vector<Engine::Ref<Engine::SceneObject>> _rectTransSchedule2s;

    Engine::Ref<Engine::ScrollView> _scrollRect;
    Engine::Ref<Engine::SceneObject> _paneTime1;
    Engine::Ref<Engine::SceneObject> _paneTime2;
    Engine::Ref<Engine::SceneObject> _paneSchedule1;
    Engine::Template _hourPrefab;
    Engine::Template _lanternPrefab;
    Engine::Template _stagePrefab;
    Engine::Ref<Engine::RectTransform> _rectTransCursor;
    Engine::Ref<Engine::RectTransform> _rectTransMask;
    Engine::Ref<Engine::SceneObject> _downArrow;
    Engine::Sprite _normalLantern;
    Engine::Sprite _lightingLantern;
    /// The timeline is a day and an hour high: half an hour's height is left blank at either end.
    float _totalSize = 2122;
    float _heightHourItem = 82;

    Pool _itemPool;
    std::vector<Engine::Ref<Engine::Image>> _lanterns;
    std::vector<Engine::Ref<ScheduleStageQuad>> _stageQuads;
    std::size_t _currentStageIndex = 0;
    std::optional<int> _litLantern;
    std::optional<ScheduleStageType> _stageType;
    float _secondsSinceCursor = 0;

    DERIVED_FIELDS(UIPage, _btnClose, _btnClose2, _timeText, _textCurrent, _imageProgress, _scheduleStageImage,
                   _animProgressMainText, _animProgressIcon, _rectTransSchedule2s, _scrollRect, _paneTime1, _paneTime2,
                   _paneSchedule1, _hourPrefab, _lanternPrefab, _stagePrefab, _rectTransCursor, _rectTransMask,
                   _downArrow, _normalLantern, _lightingLantern, _totalSize, _heightHourItem)
};

} // namespace Gaolwick
