// One kind of staff on the staff page: how many there are, what they cost, how busy they are, and the buttons that hire
// and dismiss them. The rules are StaffService's; this only mirrors its tests.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/ui/ui.h"
#include "game/config/enums/prison_enums.h"
#include "game/prison/inmates/staff/staff_rules.h"

namespace Gaolwick {

class OccupationPanel;

/// A cost as rich text: a negative number in red, or 0 in green.
std::string ColoredCostText(int cost);

class JobManageSubPanel : public Engine::Component {
public:
    virtual PrisonOfficialType JobType() const = 0;
    std::string JobName() const;
    std::string JobDesc() const;
    /// Those on duty; 0 between two prisons.
    int CurrAmount() const;
    OccupationLoadType LoadType() const { return _loadType; }

    /// Once, when the page is loaded.
    void InitData(OccupationPanel& parent);
    void UpdateData();

protected:
    using Part = Engine::Ref<Engine::SceneObject>;

    virtual void Hire();
    virtual int ShownPrice(int price) const { return price; }
    virtual void UpdateFireBtnState(int currAmount);
    /// Whether a shortage of these people is the player's fault yet.
    virtual bool IsReadyToBeJudged() const { return true; }

    Engine::Ref<Engine::Button> _btnFire;

private:
    using Label = Engine::Ref<Engine::Text>;

    void OnBtnHireClick();
    void OnBtnFireClick();
    void UpdateIfShown();
    void UpdateJobInfo();
    void UpdateBottomInfoBar(int currAmount, int maxAmount, int hourlyWage);
    void UpdateHirePrice(int hirePrice);
    void UpdateHireBtnState(int currAmount, int maxAmount, int hirePrice);
    void CalculateLoad(int currAmount, int maxAmount);
    void ShowLoad();

    Engine::Ref<Engine::Button> _btnHire;
    Part _transHireDisable;
    Part _transHireFull;
    Part _transNobodyToFire;
    Label _textJobName;
    Label _textJobDesc;
    Label _textPeopleNumber;
    Label _textHourlyWage;
    Label _textTotalSalary;
    Label _textHirePrice;
    Label _textHirePriceNoMoney;
    Label _textNoBodyToFire;
    Label _loadText;
    Engine::Ref<Engine::Image> _loadImage;
    Part _imgOutline;
    Part _imgNotEnoughHint;
    Engine::Ref<Engine::AnimationSequence> _animNoPeople;

    Engine::Ref<OccupationPanel> _parentPanel;
    OccupationLoadType _loadType = OccupationLoadType::Nobody;

    FIELDS(_btnFire, _btnHire, _transHireDisable, _transHireFull, _transNobodyToFire, _textJobName, _textJobDesc,
           _textPeopleNumber, _textHourlyWage, _textTotalSalary, _textHirePrice, _textHirePriceNoMoney,
           _textNoBodyToFire, _loadText, _loadImage, _imgOutline, _imgNotEnoughHint, _animNoPeople)
};

} // namespace Gaolwick
