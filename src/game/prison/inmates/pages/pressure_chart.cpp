/*
 * Turns the day's hourly pressure samples into a line chart with a face on the newest point.
 * PressureChart::Draw has the rules convert the samples to shares of the chart, scales those by
 * the rectangle's size and hands each point and the one before it to a PressureLine. Lines are
 * kept between draws: missing ones are instantiated, surplus ones hidden.
 */
#include "game/prison/inmates/pages/pressure_chart.h"

#include "engine/scene/registry.h"

namespace Gaolwick {

using Engine::RectTransform;
using Engine::Vec2;

namespace PressureChartRules {
namespace {

constexpr float kHoursPerDay = 24;

// Counts the bounds at or below the pressure, so a value equal to a bound belongs to the higher
// step: BandOf(0.6) is 2, BandOf(0.75) is 3 and FaceOf(0.5) is 1.
int BoundsReached(float pressure, std::initializer_list<float> bounds) {
    return static_cast<int>(std::ranges::count_if(bounds, [pressure](float bound) { return pressure >= bound; }));
}

} // namespace

int BandOf(float pressure) {
    return BoundsReached(pressure, {0.25f, 0.5f, kAlarmPressure});
}

int FaceOf(float pressure) {
    return BoundsReached(pressure, {0.33f, 0.66f});
}

std::vector<Vec2> PointsOf(const std::vector<double>& samples, int gameHour) {
    std::vector<Vec2> points;
    // One hour before the first sample, as the loop counts up before use. At hour 3 with five
    // samples this is -2: the first sample falls on -1 and is dropped, the others land on 0 to 3.
    int hour = gameHour - static_cast<int>(samples.size());
    for (const double sample : samples) {
        // After a jump of the clock there can be more samples than the day has had hours.
        if (++hour >= 0)
            points.emplace_back(static_cast<float>(hour) / kHoursPerDay, static_cast<float>(sample));
    }
    return points;
}

} // namespace PressureChartRules

REGISTER_COMPONENT(PressureLine);
REGISTER_COMPONENT(PressureChart);

void PressureLine::Show(Vec2 from, Vec2 to, int band) {
    GetComponent<RectTransform>()->SetAnchoredPosition(to);
    _pointImage->SetSprite(_pointSprites.at(static_cast<std::size_t>(band)));

    // Zero for the first point, which has no line. A way of (30, 40) gives a width of 50 and about
    // 53 degrees.
    const Vec2 way = to - from;
    _lineImage->SetColor(_lineColors.at(static_cast<std::size_t>(band)));
    _lineImage->GetComponent<RectTransform>()->SetWidth(glm::length(way));
    _lineImage->Object().SetLocalEulerAngles({0, 0, std::atan2(way.y, way.x) / Engine::kDegToRad});
}

void PressureChart::Draw(const std::vector<double>& samples, int gameHour) {
    const std::vector<Vec2> points = PressureChartRules::PointsOf(samples, gameHour);
    const Vec2 size = GetComponent<RectTransform>()->Size();
    for (std::size_t i = 0; i < points.size(); ++i)
        LineAt(i).Show(points[i > 0 ? i - 1 : 0] * size, points[i] * size, PressureChartRules::BandOf(points[i].y));
    for (std::size_t i = 0; i < _pressureLineList.size(); ++i)
        _pressureLineList[i]->Object().SetActive(i < points.size());

    _finalPressureRect->Object().SetActive(!points.empty());
    if (points.empty())
        return;
    _finalPressureImage->SetSprite(
        _faceSprites.at(static_cast<std::size_t>(PressureChartRules::FaceOf(points.back().y))));
    _finalPressureRect->SetAnchoredPosition(points.back() * size);
    _animPressureImage->Play();
}

// Draw asks in rising order from 0, so the index is at most the list's size and adding one line is
// enough.
PressureLine& PressureChart::LineAt(std::size_t index) {
    if (index == _pressureLineList.size()) {
        const auto segment = Engine::Instantiate(_chartLine, _linePointsLayer);
        // Behind the earlier ones, so that it starts under the point before it.
        segment->SetAsFirstSibling();
        _pressureLineList.push_back(segment->GetComponent<PressureLine>());
    }
    return *_pressureLineList[index];
}

} // namespace Gaolwick
