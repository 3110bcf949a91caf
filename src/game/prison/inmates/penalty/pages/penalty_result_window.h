// What a penalty has done: the attributes rise and the pressure falls. After an acquittal it shows instead what the
// fight has added to the pressure. It animates in real time.
#pragma once

#include "engine/motion/tween.h"
#include "engine/tasks/routine.h"
#include "engine/ui/ui.h"
#include "game/framework/ui/ui_page.h"
#include "game/prison/inmates/penalty/penalty_rules.h"

namespace Gaolwick {

class PenaltyResultWindow final : public UIPage {
public:
    /// True from the end of the page's opening until it is hidden. The prison stands still meanwhile.
    static bool StopAiSimulation();

    /// `attributes` and `pressure` are those from before the penalty.
    void Init_TortureInstrument(PenaltyCause cause, const PrisonerAttributes& attributes,
                                const TortureInstrumentInfo& instrument, float pressure, float finalPressure,
                                bool isEvent);
    void Init_Acquit(const PrisonerAttributes& attributes, float pressure, bool isEvent);

private:
    using Part = Engine::Ref<Engine::SceneObject>;

    void OnLoad() override;
    void OnOpenAfter() override;
    void OnCloseAfter() override;
    void OnCloseClick();

    void SetState(PenaltyCause cause, const PrisonerAttributes& attributes, float pressure);
    /// Shows one illustration. Without any, the panel is shorter.
    void ShowIllustration(const Part& layer);
    void SetProgressLerp(const PrisonerAttributes& from, const PrisonerAttributes& to, float t);
    Engine::Routine AnimateChange(PrisonerAttributes from, PrisonerAttributes to, float pressure, float finalPressure);
    void PopUpRemarks();
    void StopAnimations();

    Engine::Ref<Engine::RectTransform> MidLayer;
    Engine::Ref<Engine::RectTransform> _midLayerRect;
    Engine::Ref<Engine::Text> _stateText;
    Part AttrList;
    // After an instrument, `_shinningPressure` shrinks behind `_fontPressureImage`. After an acquittal,
    // `_fontShinningProgress` stands out behind `_pressureImage`.
    Engine::Ref<Engine::Image> _pressureImage;
    Engine::Ref<Engine::Image> _shinningPressure;
    Engine::Ref<Engine::Image> _fontShinningProgress;
    Engine::Ref<Engine::Image> _fontPressureImage;
    Part UseLayer;
    Part UnuseLayer;
    Part Initiative1Layer;
    Part Initiative2Layer;
    Part _instrument;
    Engine::Ref<Engine::Image> _instrumentIcon;
    Engine::Ref<Engine::Button> _closeButton;

    std::vector<Engine::Ref<Engine::RectTransform>> _bars;
    float _fullBarHeight = 0;
    Engine::Vec2 _midLayerDefaultPos{0};
    PenaltyChoiceType _penaltyChoiceType = PenaltyChoiceType::Acquit;
    Engine::Tween _tween;

    DERIVED_FIELDS(UIPage, MidLayer, _midLayerRect, _stateText, AttrList, _pressureImage, _shinningPressure,
                   _fontShinningProgress, _fontPressureImage, UseLayer, UnuseLayer, Initiative1Layer, Initiative2Layer,
                   _instrument, _instrumentIcon, _closeButton)
};

} // namespace Gaolwick
