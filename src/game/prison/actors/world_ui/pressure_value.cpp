/*
 * Turns a prisoner's cached pressure and attributes into a gauge colour and a turn of icons. Init
 * binds the widget to him, and from then on OnLateUpdate drives it: the colour is checked in each
 * frame that still has an anchor, while the icon changes only when the interval has run out.
 * SetCurrentState rebuilds the list of complaints, picks one by the running index and passes it
 * through SetType, which plays the pop. Init must come before any update, because both paths read
 * the prisoner without a check.
 */
#include "game/prison/actors/world_ui/pressure_value.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/assets/ui_config.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/prisoner_record.h"

namespace Gaolwick {

REGISTER_COMPONENT(PressureValue);

namespace {

using Warning = PrisonerWorldPressureType;

constexpr float kAngryPressure = 0.75f;
constexpr float kComplainingPressure = 0.5f;
constexpr float kLowAttributeRatio = 0.5f;
constexpr float kPopSeconds = 0.3f;
/// Gauges start out of step by up to this long, so that a crowd does not blink as one.
constexpr float kStaggerSeconds = 3;

PrisonAttributeType AttributeOf(Warning warning) {
    if (warning == Warning::Cleanliness)
        return PrisonAttributeType::Cleanliness;
    return warning == Warning::Health ? PrisonAttributeType::Health : PrisonAttributeType::Satiety;
}

// Five colours and 0.6 give place 2.4, so the result lies 40% of the way from the third colour to
// the fourth. At 1 both indices stop at the last colour, which keeps the read inside the list.
Engine::Color Evaluate(const std::vector<Engine::Color>& gradient, float at) {
    if (gradient.empty())
        return {};
    const std::size_t last = gradient.size() - 1;
    const float place = Engine::Clamp01(at) * static_cast<float>(last);
    const std::size_t below = std::min(static_cast<std::size_t>(place), last);
    return Engine::Lerp(gradient[below], gradient[std::min(below + 1, last)], place - static_cast<float>(below));
}

} // namespace

// Both limits are strict, so exactly 0.75 is not yet angry. At 0.8 with only health below half the
// result is Angry, Health; at 0.6 it is Health alone.
std::vector<Warning> PressureWarnings(float pressure, const PrisonerAttributes& attributes) {
    std::vector<Warning> warnings;
    if (pressure > kAngryPressure)
        warnings.push_back(Warning::Angry);
    for (const Warning warning : {Warning::Cleanliness, Warning::Health, Warning::Satiety}) {
        if (pressure > kComplainingPressure && attributes.GetRatioByType(AttributeOf(warning)) < kLowAttributeRatio)
            warnings.push_back(warning);
    }
    return warnings;
}

void PressureValue::Init(PrisonerController& prisoner, Point targetPoint, Engine::Callback<> close) {
    WorldUiBase::Init(targetPoint, std::move(close));
    _prisoner = prisoner;
    _timeCount = Engine::Random::Range(0.0f, kStaggerSeconds);
    _order = 0;
    // An empty value differs from any pressure, so a reused gauge takes its new prisoner's colour
    // at once.
    _shownPressure.reset();
    ShowPressure();
    SetCurrentState();
}

void PressureValue::SetCurrentState() {
    const std::vector<Warning> warnings =
        PressureWarnings(_prisoner->FinalPressureCache, _prisoner->Record->Attributes);
    if (warnings.empty()) {
        SetType(PrisonPressureUIType::None);
        return;
    }
    // The list is rebuilt each turn and may have shrunk since the last one, so the index is
    // checked before use. With two complaints the turns run 0, 1, 0.
    if (_order >= warnings.size())
        _order = 0;
    const Warning warning = warnings[_order++];
    if (warning == Warning::Angry)
        SetType(PrisonPressureUIType::Angry);
    else
        SetAttribute(AttributeOf(warning));
}

void PressureValue::SetType(PrisonPressureUIType type) {
    // The running pop has to stop first, or it would go on tinting and scaling an icon while the
    // next one plays.
    _pop.Kill();
    _attributesImage->Object().SetActive(type == PrisonPressureUIType::Attribute && IsAttriImageEnable());
    _angryImage->Object().SetActive(type == PrisonPressureUIType::Angry);
    if (type != PrisonPressureUIType::None)
        Pop(type == PrisonPressureUIType::Angry ? *_angryImage : *_attributesImage);
}

void PressureValue::SetAttribute(PrisonAttributeType type) {
    // This comes first because it ends the previous pop and hides the angry icon.
    SetType(PrisonPressureUIType::Attribute);
    _attributesImage->AsyncSetSprite(UIConfig::Instance().GetPropertyIconInfo(type).IconUrl1);
}

bool PressureValue::IsAttriImageEnable() {
    return GameConfig::Instance().ShowPrisonLowPressureAttribute;
}

void PressureValue::OnLateUpdate() {
    // A false result means that the close callback has been called, and OnDisable may have dropped
    // the prisoner whom the next lines read.
    if (!ManualUpdate())
        return;
    ShowPressure();
    _timeCount += Engine::Time::Delta();
    // The random start from Init shortens only the first wait; later ones run the full interval.
    if (_timeCount >= GameConfig::Instance().ShowAngryOrPressureInterval) {
        _timeCount = 0;
        SetCurrentState();
    }
}

void PressureValue::OnDisable() {
    WorldUiBase::OnDisable();
    // A pop left running would go on changing the icons after the widget has been put away.
    _pop.Kill();
    _prisoner = nullptr;
}

// The gauge's colour follows the pressure alone, which stays as it was in most frames.
void PressureValue::ShowPressure() {
    const float pressure = _prisoner->FinalPressureCache;
    if (std::exchange(_shownPressure, pressure) != pressure)
        _pressureImage->SetColor(Evaluate(_gradient, pressure));
}

void PressureValue::Pop(Engine::Image& image) {
    namespace Tweens = Engine::Tweens;
    Engine::SceneObject& icon = image.Object();
    image.SetColor(_startColor);
    icon.SetLocalScale(_startScale);
    // Each Join runs beside the Append before it, so tint and scale move together. With a hold of
    // 2 seconds the whole takes 0.3 + 2 + 0.3 = 2.6 seconds, and the icon ends in its start
    // colour, still active.
    _pop = Tweens::Sequence(this)
               .Append(Tweens::Tint(icon, Engine::Color{}, kPopSeconds))
               .Join(Tweens::Scale(icon, Engine::Vec3(1), kPopSeconds).SetEase(Engine::Ease::OutBack))
               .AppendInterval(GameConfig::Instance().ShowAngryOrPressureTime)
               .Append(Tweens::Tint(icon, _startColor, kPopSeconds))
               .Join(Tweens::Scale(icon, _startScale, kPopSeconds));
}

} // namespace Gaolwick
