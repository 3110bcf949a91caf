// The top bar's corner for the warden: his portrait, his title, and how far he is from the next one.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/ui/ui.h"

namespace Gaolwick {

class RankDisplay : public Engine::Component {
public:
    void Refresh();

    void OnCreate() override;

private:
    void OnLevelUp();
    void ShowCanLevelUp(bool canLevelUp);
    void ShowOpenRequirement();

    Engine::Ref<Engine::Image> _portrait;
    /// By the table's rank, so the highest comes first.
    std::vector<Engine::Sprite> _portraitSprites;
    Engine::Ref<Engine::Text> _textGrade;
    Engine::Ref<Engine::Text> _textExp;
    Engine::Ref<Engine::Image> _imageProgressExp;
    Engine::Ref<Engine::Image> _gradeConditionIcon;
    std::vector<Engine::Sprite> _gradeConditionSprites;
    Engine::Ref<Engine::SceneObject> _textCanLevelUp;
    Engine::Ref<Engine::SceneObject> _canLevelUpFX1;
    Engine::Ref<Engine::SceneObject> _canLevelUpFX2;
    Engine::Ref<Engine::SceneObject> _objExpDisplayUnit;
    Engine::Ref<Engine::SceneObject> _objLvMaxUnit;
    Engine::Ref<Engine::AnimationSequence> _breathAnimation;
    Engine::Ref<Engine::AnimationSequence> _animOfficerLevelShake;

    FIELDS(_portrait, _portraitSprites, _textGrade, _textExp, _imageProgressExp, _gradeConditionIcon,
           _gradeConditionSprites, _textCanLevelUp, _canLevelUpFX1, _canLevelUpFX2, _objExpDisplayUnit, _objLvMaxUnit,
           _breathAnimation, _animOfficerLevelShake)
};

} // namespace Gaolwick
