// The penalty page's upright bars: how full each attribute is, and behind that how full the instrument would make it.
#pragma once

#include "engine/ui/ui.h"
#include "game/config/fwd.h"

namespace Gaolwick {

struct PrisonerAttributes;

class PenaltyAttr {
public:
    /// The row is the bar's track, which the bar fills but for the border.
    PenaltyAttr(const Engine::SceneObject& row, float borderSize);

    void SetAttr(const std::string& icon, const std::string& attrName, float progress, Engine::Color topProcessColor,
                 Engine::Color bgColor);
    void SetProcess(float processValue);
    /// Previews the bar after this change.
    void SetExProgress(float processValue);

private:
    void Fill(Engine::Image& bar, float fraction) const;

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::Image> _exProgressImage;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _attrNameText;
    Engine::Ref<Engine::SceneObject> _objOutline;
    float _borderSize;
    float _originProgressValue = 0;
};

class PenaltyAttrList {
public:
    PenaltyAttrList() = default;
    /// A bar for each child, in the order of `PenaltyRules::kBarOrder`.
    PenaltyAttrList(const Engine::SceneObject& list, float borderSize);

    void SetDate(const PrisonerAttributes& attributes);
    void SetPenaltyData(const TortureInstrumentInfo& info, bool isSingle);

private:
    std::vector<PenaltyAttr> _attrs;
};

} // namespace Gaolwick
