// The average attributes of all admitted prisoners, and the button that takes them all to the penalty page.
#pragma once

#include "engine/ui/ui.h"
#include "game/config/enums/prison_enums.h"

namespace Gaolwick {

enum class CheckIsCanTeachLessonResult { Can, NoPrisoners, NoJailers, Rebellion };

class PrisonersTeachLesson final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> TeachLessonButton;

    static CheckIsCanTeachLessonResult CheckIsCanTeachLesson(int prisonerCount);
    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowAverages();
    void TeachLesson();
    Engine::Routine ShowTip();

    Engine::Ref<Engine::Text> _countText;
    Engine::Ref<Engine::Button> _disableTeachLessonButton;
    Engine::Ref<Engine::SceneObject> _disableTeachLessonTip;
    Engine::Ref<Engine::Text> _disableTeachLessonTipText;
    float _disableTeachLessonTipShowTime = 3;
    /// In the order of the bars, which are the children "attr_1", "attr_2" and so on of `attributeBars`.
    std::vector<PrisonAttributeType> _prisonAttributeTypes;
    Engine::Ref<Engine::SceneObject> _attributeBars;

    float _fullBarHeight = 0;
    CheckIsCanTeachLessonResult _checkIsCanTeachLessonResult{};

    FIELDS(TeachLessonButton, _countText, _disableTeachLessonButton, _disableTeachLessonTip, _disableTeachLessonTipText,
           _disableTeachLessonTipShowTime, _prisonAttributeTypes, _attributeBars)
};

} // namespace Gaolwick
