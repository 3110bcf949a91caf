// The small parts that the dispatch and collected-jailer pages share: an icon with a number, a row of stars, a greying
// of a control, and a tip that does not interrupt itself.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/ui.h"
#include "game/framework/ui/controls/fading_tip.h"

#include <string_view>
#include <vector>

namespace Gaolwick {

/// An icon and a number: a requirement, a reward or a jailer's value.
class DispatchSmallCell : public Engine::Component {
public:
    void SetData(const Engine::Sprite& sprite, std::string_view text, bool isCustomColor = false, bool isRed = false);
    void Hide();
    Engine::Vec2 IconPosition() const;
    const Engine::Ref<Engine::Image>& Icon() const { return _icon; }

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _text;
    Engine::Color RedColor{0.82f, 0.27f, 0.27f, 1};
    Engine::Color NormalColor{0.23f, 0.16f, 0.12f, 1};

    FIELDS(_icon, _text, RedColor, NormalColor)
};

/// A row of stars: the first n of its star images show.
class HoldJailerStarLayer : public Engine::Component {
public:
    void SetStar(int count);
    /// How many stars the row can show.
    int Capacity() const { return static_cast<int>(_starContent->Children().size()); }
    void OnCreate() override;

private:
    Engine::Ref<Engine::SceneObject> _starContent;
    std::vector<Engine::Ref<Engine::SceneObject>> _stars;

    FIELDS(_starContent)
};

/// Greys its object and what lies below: 0 leaves them as they were drawn, 1 turns them to grey.
class GreyEffect : public Engine::Component {
public:
    void SetFactor(float factor);
    float Factor() const { return _factor; }

private:
    struct Original {
        Engine::Ref<Engine::Graphic> graphic;
        Engine::Color color;
    };
    std::vector<Original> _originals;
    bool _isKnown = false;
    float _factor = 0;
};

/// A tip that a second tip does not replace while it shows: the second one is dropped.
class PatientTip {
public:
    /// False when the tip was dropped.
    bool Show(const Engine::Ref<FadingTip>& tip, std::string_view text);

private:
    double _until = 0;
};

/// A number from a table, in its shortest form: 50 for 50.0, 2.5 for 2.5.
std::string ShortNumber(float value);

} // namespace Gaolwick
