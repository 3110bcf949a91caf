/*
 * Draws an upright bar for each prisoner attribute, with a paler one for the level an instrument
 * would bring. PenaltyAttrList pairs each row with the attribute at the same index of kBarOrder.
 * SetDate stores the current shares and SetPenaltyData adds an instrument's effect to them, so it
 * has to follow each SetDate, which leaves the preview's height as it was.
 */
#include "game/prison/inmates/penalty/pages/penalty_attr_list.h"

#include "game/framework/assets/game_config.h"
#include "game/framework/assets/ui_config.h"
#include "game/prison/inmates/penalty/penalty_rules.h"

namespace Gaolwick {
namespace {

using Engine::Image;
using PenaltyRules::kBarOrder;

constexpr float kPreviewAlpha = 0.45f;

} // namespace

PenaltyAttr::PenaltyAttr(const Engine::SceneObject& row, float borderSize)
    : _rectTransform(row.GetComponent<Engine::RectTransform>()),
      _progressImage(row.Find("ProgressImage")->GetComponent<Image>()),
      _exProgressImage(row.FindDescendant("ExProgressImage")->GetComponent<Image>()),
      _icon(row.Find("Icon")->GetComponent<Image>()),
      _attrNameText(row.Find("AttrNameText")->GetComponent<Engine::Text>()), _objOutline(row.Find("Img_Outline")),
      _borderSize(borderSize) {}

void PenaltyAttr::SetAttr(const std::string& icon, const std::string& attrName, float progress,
                          Engine::Color topProcessColor, Engine::Color bgColor) {
    _progressImage->SetColor(topProcessColor);
    _exProgressImage->SetColor(bgColor);
    _icon->SetSprite(Engine::Sprite::Load(icon));
    _attrNameText->SetText(attrName);
    SetProcess(progress);
}

void PenaltyAttr::SetProcess(float processValue) {
    // Kept as the base for SetExProgress, which is given a change and not a total.
    _originProgressValue = processValue;
    Fill(*_progressImage, processValue);
    _objOutline->SetActive(processValue <= GameConfig::Instance().PrisonerAttrProgressAlertThreshold);
}

void PenaltyAttr::SetExProgress(float processValue) {
    // The preview stays within the track: 0.8 plus 0.35 stops at 1, and a loss larger than the
    // current share stops at 0.
    Fill(*_exProgressImage, Engine::Clamp01(_originProgressValue + processValue));
}

void PenaltyAttr::Fill(Image& bar, float fraction) const {
    // The border comes off both sides: a track of 40 by 200 with a border of 4 leaves 32 by 192,
    // and a fraction of 0.5 makes the bar 96 high.
    const Engine::Vec2 inner = _rectTransform->Size() - 2 * _borderSize;
    bar.Rectangle().SetAnchoredPosition({0, _borderSize});
    bar.Rectangle().SetSize({inner.x, inner.y * fraction});
}

PenaltyAttrList::PenaltyAttrList(const Engine::SceneObject& list, float borderSize) {
    // Children beyond the length of kBarOrder are left out, which keeps the index in range in the
    // loops below.
    for (const auto& row : list.Children())
        if (_attrs.size() < kBarOrder.size())
            _attrs.emplace_back(*row, borderSize);
}

void PenaltyAttrList::SetDate(const PrisonerAttributes& attributes) {
    for (std::size_t i = 0; i < _attrs.size(); ++i) {
        const PropertyIconInfo& look = UIConfig::Instance().GetPropertyIconInfo(kBarOrder[i]);
        _attrs[i].SetAttr(look.IconUrl1, look.Name(), attributes.GetRatioByType(kBarOrder[i]), look.Color1,
                          look.Color1.WithAlpha(kPreviewAlpha));
    }
}

void PenaltyAttrList::SetPenaltyData(const TortureInstrumentInfo& info, bool isSingle) {
    for (std::size_t i = 0; i < _attrs.size(); ++i)
        _attrs[i].SetExProgress(PenaltyRules::EffectOn(info, kBarOrder[i], isSingle));
}

} // namespace Gaolwick
