// The line of today's hourly pressure. It spans this object's rectangle: a day across, and from 0 to 1 upwards.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/scene/template.h"
#include "engine/ui/ui.h"

namespace Gaolwick {

namespace PressureChartRules {

/// From this pressure on the line is red, and the page urges a lesson.
inline constexpr float kAlarmPressure = 0.75f;

/// From 0 for green to 3 for red.
int BandOf(float pressure);
/// From 0 for happy to 2 for angry.
int FaceOf(float pressure);
/// As shares of the chart's size. The last sample is that of `gameHour`.
std::vector<Engine::Vec2> PointsOf(const std::vector<double>& samples, int gameHour);

} // namespace PressureChartRules

/// One sample: its point, and the line that leads there.
class PressureLine final : public Engine::UiComponent {
public:
    void Show(Engine::Vec2 from, Engine::Vec2 to, int band);

private:
    Engine::Ref<Engine::Image> _lineImage;
    Engine::Ref<Engine::Image> _pointImage;
    /// Both by band.
    std::vector<Engine::Color> _lineColors;
    std::vector<Engine::Sprite> _pointSprites;

    FIELDS(_lineImage, _pointImage, _lineColors, _pointSprites)
};

class PressureChart final : public Engine::UiComponent {
public:
    void Draw(const std::vector<double>& samples, int gameHour);

private:
    PressureLine& LineAt(std::size_t index);

    Engine::Ref<Engine::SceneObject> _linePointsLayer;
    Engine::Template _chartLine;
    /// The face on the latest point.
    Engine::Ref<Engine::Image> _finalPressureImage;
    Engine::Ref<Engine::RectTransform> _finalPressureRect;
    Engine::Ref<Engine::AnimationSequence> _animPressureImage;
    std::vector<Engine::Sprite> _faceSprites;

    std::vector<Engine::Ref<PressureLine>> _pressureLineList;

    FIELDS(_linePointsLayer, _chartLine, _finalPressureImage, _finalPressureRect, _animPressureImage, _faceSprites)
};

} // namespace Gaolwick
