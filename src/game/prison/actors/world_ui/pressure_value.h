// The gauge over every prisoner. Its colour is his pressure, and when that is high it shows his complaints in turn.
#pragma once

#include "engine/motion/tween.h"
#include "game/config/enums/prison_enums.h"
#include "game/prison/actors/world_ui/world_ui_base.h"

namespace Engine {
class Image;
}

namespace Gaolwick {

class PrisonerController;
struct PrisonerAttributes;

enum class PrisonerWorldPressureType { Angry, Cleanliness, Health, Satiety };
enum class PrisonPressureUIType { None, Attribute, Angry };

/// What such a prisoner complains of, in the order in which it is shown.
std::vector<PrisonerWorldPressureType> PressureWarnings(float pressure, const PrisonerAttributes& attributes);

class PressureValue final : public WorldUiBase {
public:
    void Init(PrisonerController& prisoner, Point targetPoint, Engine::Callback<> close);

    /// Shows the next of his complaints, if he has any.
    void SetCurrentState();
    void SetType(PrisonPressureUIType type);
    void SetAttribute(PrisonAttributeType type);
    static bool IsAttriImageEnable();

    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void ShowPressure();
    void Pop(Engine::Image& image);

    /// Evenly spaced, from no pressure to full.
    std::vector<Engine::Color> _gradient;
    Engine::Ref<Engine::Image> _pressureImage;
    Engine::Ref<Engine::Image> _attributesImage;
    Engine::Ref<Engine::Image> _angryImage;
    Engine::Vec3 _startScale{0.7f, 0.7f, 1};
    Engine::Color _startColor{1, 1, 1, 0};

    Engine::Ref<PrisonerController> _prisoner;
    float _timeCount = 0;
    /// The pressure that the gauge's colour shows.
    std::optional<float> _shownPressure;
    std::size_t _order = 0;
    Engine::Tween _pop;

    DERIVED_FIELDS(WorldUiBase, _gradient, _pressureImage, _attributesImage, _angryImage, _startScale, _startColor)
};

} // namespace Gaolwick
