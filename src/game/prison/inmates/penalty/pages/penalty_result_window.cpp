/*
 * Shows what a penalty did, with attribute bars, pressure gauges and an illustration. Either Init
 * method stores the choice type, resets the widgets through SetState, picks an illustration and
 * starts its own animation: a routine for an instrument, a tween sequence for an acquittal. The
 * choice type must be stored before SetState, which reads it to decide which gauges are visible.
 * Opening raises a hold flag in the run state, hiding lowers it, and the close button broadcasts
 * the stored choice.
 */
#include "game/prison/inmates/penalty/pages/penalty_result_window.h"

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/config/records/instrument_records.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/inmates/fights/fight_config.h"

namespace Gaolwick {
namespace {

using Engine::Ease;
using PenaltyRules::kBarOrder;
namespace Tweens = Engine::Tweens;

constexpr float kFullHeight = 800;
constexpr float kShortHeight = 425;
/// The short panel hangs this much lower.
constexpr float kShortDrop = 200;

// Seconds.
constexpr float kStartDelay = 0.3f;
constexpr float kBarsRise = 2;
constexpr float kPressureFall = 1.5f;
constexpr float kRemarkPop = 0.5f;
constexpr float kRemarkGap = 0.4f;

// Lives in the run state instead of the page, so the static StopAiSimulation can answer without a
// page at hand.
struct SimulationHold {
    bool isHeld = false;
};

} // namespace

REGISTER_COMPONENT(PenaltyResultWindow);

bool PenaltyResultWindow::StopAiSimulation() {
    return Engine::RunState<SimulationHold>().isHeld;
}

void PenaltyResultWindow::Init_TortureInstrument(PenaltyCause cause, const PrisonerAttributes& attributes,
                                                 const TortureInstrumentInfo& instrument, float pressure,
                                                 float finalPressure, bool isEvent) {
    _penaltyChoiceType = PenaltyChoiceType::TortureInstrument;
    SetState(cause, attributes, pressure);
    // Only a fight outside an event uses UseLayer. A lesson, or a penalty from an event, gets one
    // of the two initiative pictures at random.
    if (cause == PenaltyCause::Fight && !isEvent)
        ShowIllustration(UseLayer);
    else
        ShowIllustration(Engine::Random::Range(0, 2) == 0 ? Initiative1Layer : Initiative2Layer);
    _instrumentIcon->SetSprite(Engine::Sprite::Load(instrument.Icon));
    Start(AnimateChange(attributes, PenaltyRules::WithGains(attributes, instrument, cause == PenaltyCause::Fight),
                        pressure, finalPressure));
}

void PenaltyResultWindow::Init_Acquit(const PrisonerAttributes& attributes, float pressure, bool isEvent) {
    _penaltyChoiceType = PenaltyChoiceType::Acquit;
    SetState(PenaltyCause::Fight, attributes, pressure);
    // SetState leaves `_pressureImage` at the old pressure, so the part beyond it is what the
    // fight added. With a pressure of 0.5 and an addition of 0.2 this fills to 0.7; with 0.9 the
    // sum of 1.1 is clamped to 1.
    _fontShinningProgress->SetFillAmount(
        Engine::Clamp01(pressure + FightConfig::Instance().FightDynamicPressure_Add.TotalAddPressure));
    ShowIllustration(isEvent ? nullptr : UnuseLayer);
    PopUpRemarks();
}

void PenaltyResultWindow::OnLoad() {
    // Rows beyond kBarOrder are ignored, because SetProgressLerp uses a bar's index to look up its
    // attribute there. At least one row must exist, or the `at(0)` below throws.
    for (const Part& row : AttrList->Children())
        if (_bars.size() < kBarOrder.size())
            _bars.push_back(row->Find("imageProgress")->GetComponent<Engine::RectTransform>());
    // The height as laid out stands for a ratio of 1. It has to be read before SetProgressLerp
    // first overwrites it.
    _fullBarHeight = _bars.at(0)->Height();
    _midLayerDefaultPos = MidLayer->AnchoredPosition();
    OnClick(_closeButton, this, &PenaltyResultWindow::OnCloseClick);
}

void PenaltyResultWindow::OnOpenAfter() {
    Engine::RunState<SimulationHold>().isHeld = true;
    UiSounds::Popup();
    // That guide closes the page itself.
    _closeButton->Object().SetActive(!Progress::IsPrisonEventGuideRunning());
}

void PenaltyResultWindow::OnCloseAfter() {
    Engine::RunState<SimulationHold>().isHeld = false;
    StopAnimations();
}

void PenaltyResultWindow::OnCloseClick() {
    StopAllRoutines();
    Close();
    Messages::OnEndPenalty.Broadcast(_penaltyChoiceType);
    UiSounds::Close();
}

// Puts the widgets at the values from before the penalty. Earlier animations are stopped first, or
// they would go on changing the bars and gauges set here.
void PenaltyResultWindow::SetState(PenaltyCause cause, const PrisonerAttributes& attributes, float pressure) {
    StopAnimations();
    _stateText->SetTerm(PenaltyRules::StateTerm(cause));
    SetProgressLerp(attributes, attributes, 0);
    for (const auto& bar : {_pressureImage, _shinningPressure, _fontPressureImage})
        bar->SetFillAmount(pressure);

    const bool isAcquittal = _penaltyChoiceType == PenaltyChoiceType::Acquit;
    _pressureImage->Object().SetActive(isAcquittal);
    _fontShinningProgress->Object().SetActive(isAcquittal);
    _fontPressureImage->Object().SetActive(!isAcquittal);
    _instrument->SetActive(!isAcquittal);
    _shinningPressure->Object().SetActive(false);
}

void PenaltyResultWindow::ShowIllustration(const Part& layer) {
    // An empty layer matches none of the four, so all of them are hidden.
    for (const Part& each : {UseLayer, UnuseLayer, Initiative1Layer, Initiative2Layer})
        each->SetActive(each == layer);
    _midLayerRect->SetHeight(layer ? kFullHeight : kShortHeight);
    // The offset is taken from the stored position, not the current one, so repeated calls do not
    // push the panel lower and lower.
    MidLayer->SetAnchoredPosition(_midLayerDefaultPos - Engine::Vec2(0, layer ? 0 : kShortDrop));
}

// Blends ratios, not raw values: from 0.2 to 0.6 at a `t` of 0.5, a bar gets 0.4 of its full
// height.
void PenaltyResultWindow::SetProgressLerp(const PrisonerAttributes& from, const PrisonerAttributes& to, float t) {
    for (std::size_t i = 0; i < _bars.size(); ++i)
        _bars[i]->SetHeight(_fullBarHeight *
                            Engine::Lerp(from.GetRatioByType(kBarOrder[i]), to.GetRatioByType(kBarOrder[i]), t));
}

// The attributes are taken by value because the routine outlives the call that starts it.
Engine::Routine PenaltyResultWindow::AnimateChange(PrisonerAttributes from, PrisonerAttributes to, float pressure,
                                                   float finalPressure) {
    co_await Engine::RealSeconds(kStartDelay);
    for (float time = 0; time < kBarsRise; time += Engine::Time::UnscaledDelta()) {
        SetProgressLerp(from, to, time / kBarsRise);
        co_await Engine::NextFrame();
    }
    // The loop ends on the first frame at or past two seconds, so its last step may fall short,
    // for example at 1.98 / 2 = 0.99. This call lands the bars exactly on their final heights.
    SetProgressLerp(from, to, 1);

    _shinningPressure->Object().SetActive(true);
    _shinningPressure->SetFillAmount(pressure);
    // The front gauge jumps to the final pressure at once while the shining one drains towards it.
    // From 0.8 to 0.5, the strip between them shows the relief and then vanishes.
    _fontPressureImage->SetFillAmount(finalPressure);
    _tween =
        Tweens::Fill(_shinningPressure->Object(), finalPressure, kPressureFall).SetEase(Ease::OutSine).SetRealTime();
}

void PenaltyResultWindow::PopUpRemarks() {
    // The scale is set to zero while the sequence is being built, so both remarks are already
    // invisible during the opening delay. The first grows from 0.3 to 0.8 seconds and the second
    // from 1.2 to 1.7.
    const auto pop = [](Engine::SceneObject& remark) {
        remark.SetLocalScale({0, 0, 1});
        return Tweens::Scale(remark, Engine::Vec3(1), kRemarkPop).SetEase(Ease::OutBack);
    };
    _tween = Tweens::Sequence(this)
                 .SetRealTime()
                 .AppendInterval(kStartDelay)
                 .Append(pop(UnuseLayer->Child(0)))
                 .AppendInterval(kRemarkGap)
                 .Append(pop(UnuseLayer->Child(1)));
}

// Routines and the tween are stopped separately, since the bars are moved by a routine and the
// last gauge and the remarks by `_tween`.
void PenaltyResultWindow::StopAnimations() {
    StopAllRoutines();
    _tween.Kill();
}

} // namespace Gaolwick
