// Lets the player punish one prisoner after a fight, or teach them all a lesson. It suggests an instrument, previews
// its effect, takes payment from stock, in ingots or by a video, and hands over to the cutscene and then the result
// page. The prison stands still while it is open.
//
//     if (const auto page = PenaltyWindow::Open(prisoner, PenaltyCause::Fight, true, true))
//         page->SelectAndUse(instrumentId);
//
// penalty_window.cpp has what is shown and done, and penalty_payment.cpp how it is paid for.
#pragma once

#include "engine/core/date_time.h"
#include "game/commerce/pages/video_buttons.h"
#include "game/framework/ui/ui_page.h"
#include "game/prison/inmates/penalty/pages/penalty_attr_list.h"
#include "game/prison/inmates/penalty/penalty_rules.h"
#include "game/prison/level/pages/panel_pop_video_part.h"

namespace Gaolwick {

class PenaltyChoiceList;
class PrisonerController;

class PenaltyWindow final : public UIPage {
public:
    /// Opens the page and calls `Init`. Empty when the page cannot be made.
    static Engine::Ref<PenaltyWindow> Open(PrisonerController& prisoner, PenaltyCause cause, bool isEvent = false,
                                           bool isFade = false);

    /// In a lesson, the prisoner is the one whom the cutscene shows. With both `isEvent` and `isFade` the page is
    /// unseen.
    void Init(PrisonerController& prisoner, PenaltyCause cause, bool isEvent, bool isFade);
    void OnItemSelected(int tortureInstrumentId);
    /// Selects the instrument, and presses the use button.
    void SelectAndUse(int tortureInstrumentId);
    /// A prison event lets the prisoner off.
    void EventBaiLe();
    /// Also brings back the main page, unless an event opened this one.
    void Close();

    PenaltyCause CurrentCause() const { return _currentCause; }
    /// What the jailer's line advises since the last `Init`.
    int SuggestedInstrumentId() const { return _suggestedId; }
    /// Shows the counts held again, after instruments have been given while the page is open.
    void RefreshChoices();
    /// The use button, which the guides point at.
    Engine::Ref<Engine::Button> UseButtonForGuide() const { return Tutorial_PenaltyUseButton; }
    Engine::Ref<PrisonerController> CurrentPrisoner() const;
    bool IsSingle() const { return _currentCause == PenaltyCause::Fight; }

private:
    enum class Payment { Stock, Video, Purchase };
    using Button = Engine::Ref<Engine::Button>;
    using Part = Engine::Ref<Engine::SceneObject>;

    void OnLoad() override;
    void OnOpenBefore() override;

    void ChooseFittedPenalty();
    float PredictPressure() const;
    void UseCurrentPenalty();
    void ShowResult();
    void BaiLe();
    void ShowAcquittal(bool isEvent);

    Payment CurrentPayment() const;
    int OwnedCount() const;
    void UpdateUI();
    void SetButtonTextLayer(Payment payment);
    void UpdateADBtn();
    void ShowPrice();
    void OfferGems();
    void PostponeOffer();
    void GetReward();
    void OnMainButtonPressed();
    void PayFromStock();
    void PayWithGems();

    Engine::Ref<Engine::CanvasGroup> _mainCanvasGroup;
    Engine::Ref<Engine::Text> _stateText;
    Part AttrList;
    float AttrBorderSize = 4;
    // The first two show the pressure now, and the third, in front of them, what it will be.
    Engine::Ref<Engine::Image> _imagePressure;
    Engine::Ref<Engine::Image> _shinningImagePressure;
    Engine::Ref<Engine::Image> _fontImagePressure;
    Engine::Ref<Engine::Text> DialogText;
    Engine::Ref<PenaltyChoiceList> _choiceList;

    Button _exitButton;
    Button _exitButtonBale;
    Button _mainButton;
    Button _mainNoAdButton;
    /// What guides point at.
    Button Tutorial_PenaltyUseButton;
    Engine::Ref<Engine::Image> _shinyEffectBtn;
    // The faces of the use button.
    Part _btnUseLayer;
    Part _btnVideoLayer;
    Part _btnSkipAdLayer;
    Part _btnAdTicketLayer;
    Part _btnPurchaseLayer;
    Engine::Ref<Engine::Text> _priceText;

    // The offer of ingots for a video.
    Part _videoLayer;
    Engine::Ref<Engine::RectTransform> _videoNpcTrans;
    Part _videoPopLayer;
    Engine::Ref<Engine::CanvasGroup> _videoPopCan;
    Engine::Ref<Engine::RectTransform> _goldImageTrans;
    Engine::Ref<Engine::Text> _goldIngotText;
    Engine::Ref<VideoButtons> _offerButtons;

    PenaltyAttrList _attrs;
    std::optional<PanelPopVideoPart> _offer;
    Engine::Ref<UIRefresh> _adRefresh;
    /// The offer stays away until then.
    Engine::DateTime _adShowTime;

    PenaltyCause _currentCause = PenaltyCause::Fight;
    Engine::Lease<PrisonerController> _currentPrisoner;
    bool _isEvent = false;
    /// The instrument has been applied, and the page only waits to be closed.
    bool _isUsed = false;
    const TortureInstrumentInfo* _selectedInfo = nullptr;
    int _suggestedId = 0;
    /// The prisoner's, or in a lesson the average, as they were at `Init`.
    PrisonerAttributes _showAttribute;
    float _currentPressure = 0;
    float _finalPressure = 0;

    DERIVED_FIELDS(UIPage, _mainCanvasGroup, _stateText, AttrList, AttrBorderSize, _imagePressure,
                   _shinningImagePressure, _fontImagePressure, DialogText, _choiceList, _exitButton, _exitButtonBale,
                   _mainButton, _mainNoAdButton, Tutorial_PenaltyUseButton, _shinyEffectBtn, _btnUseLayer,
                   _btnVideoLayer, _btnSkipAdLayer, _btnAdTicketLayer, _btnPurchaseLayer, _priceText, _videoLayer,
                   _videoNpcTrans, _videoPopLayer, _videoPopCan, _goldImageTrans, _goldIngotText, _offerButtons)
};

} // namespace Gaolwick
