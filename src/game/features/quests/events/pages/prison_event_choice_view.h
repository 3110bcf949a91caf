// One of the two choices on the event page: its text, and what it gives or takes.
#pragma once

#include "engine/ui/ui.h"
#include "game/config/records/quest_records.h"

namespace Gaolwick {

class PrisonEventPage;

/// A picture with an amount.
class PrisonEventRewardCell : public Engine::Component {
public:
    void Show(const Engine::Sprite& picture, const std::string& amount, const Engine::Color& color);
    void Hide() { Object().SetActive(false); }
    Engine::Vec2 IconScreenPoint() const { return _icon->Rectangle().ScreenCenter(); }

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _value;

    FIELDS(_icon, _value)
};

class PrisonEventChoiceView : public Engine::Component {
public:
    bool isA = false;

    void SetData(const PrisonEventChoiceInfo& info, PrisonEventPage& eventPage);
    /// A choice that needs a video is greyed while there is none.
    void UpdateADBtn(bool hasAd);
    /// Marks the choice as taken, and lets its rewards fly to the top bar.
    void RewardItemFly();

    Engine::Ref<Engine::Button> ChoiceBtn() const { return _mainButton; }
    bool IsVideo() const;
    Engine::Sprite GetSprite(PrisonEventRewardType type) const;

private:
    void OnCreate() override;
    void ShowRewards();
    void ShowReward(PrisonEventRewardCell& cell, const PrisonEventReward& reward) const;
    Engine::Color RewardTextColor() const;
    void OnMainButtonPressed();

    const PrisonEventChoiceInfo* _data = nullptr;
    Engine::Ref<PrisonEventPage> _eventPage;

    Engine::Ref<Engine::Button> _mainButton;
    Engine::Ref<Engine::Image> _bg;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::SceneObject> _videoImage;
    Engine::Ref<Engine::SceneObject> _adTicketLayer;
    Engine::Ref<Engine::SceneObject> _selectImage;
    Engine::Ref<PrisonEventRewardCell> _rewardCell1;
    Engine::Ref<PrisonEventRewardCell> _rewardCell2;
    /// The prize of a mini-game.
    Engine::Ref<PrisonEventRewardCell> _rewardCell3;
    /// In the order of `PrisonEventRewardType`.
    std::vector<Engine::Sprite> _rewardIconSprites;
    Engine::Color _blackColor{0.349f, 0.204f, 0.176f, 1};

    FIELDS(_mainButton, _bg, _descriptionText, _rewardText, _videoImage, _adTicketLayer, _selectImage, _rewardCell1,
           _rewardCell2, _rewardCell3, _rewardIconSprites, _blackColor)
};

} // namespace Gaolwick
