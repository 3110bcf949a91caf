// The ways to the shop, the no-ads offer, the New Year slots, the sign-in and the online rewards.
#pragma once

#include "game/ui/main/widgets/main_page_widget.h"

namespace Gaolwick {

// A declaration is enough for the reference held below; the source file includes the full type to
// call it.
class OnlineRewardMainPageEntry;

class OffersWidget : public MainPageWidget {
public:
    // Public so that the button's visibility can be brought up to date from outside: after SetUp,
    // the widget itself refreshes only the red dot.
    void UpdateNewYearSlot();

    void SetUp() override;
    void OnPageOpening() override;

private:
    void SetUpShop();
    void SetUpOnlineReward();
    void SetUpSignIn();
    // Takes a plain int because the message does; the source file names its values.
    void OnShopTip(int state);
    void OfferOnlineReward();
    void OfferSignIn();
    void RefreshNoAds();
    void RefreshNewYearRedPoint();

    Control _shopButton;
    Part _shopNormalObj;
    Part _shopDiscountObj;
    Part _shopFreeGoldObj;
    Part _effectShopShiningStar;
    Picture _shinyEffectShop;
    Control _noAdsButton;
    Control _newYearSlotButton;
    Part _newYearSlotRedPoint;
    Control _signInButton;
    Part _imgSignInButtonRedDot;
    Control _handbookButton;
    // Shown and hidden in place through its object's canvas group, which that object must
    // therefore have.
    Engine::Ref<OnlineRewardMainPageEntry> _onlineRewardEntry;

    FIELDS(_shopButton, _shopNormalObj, _shopDiscountObj, _shopFreeGoldObj, _effectShopShiningStar, _shinyEffectShop,
           _noAdsButton, _newYearSlotButton, _newYearSlotRedPoint, _signInButton, _imgSignInButtonRedDot,
           _handbookButton, _onlineRewardEntry)
};

} // namespace Gaolwick
