/*
 * Runs three notices that hold the game paused while they are open: one asks for a rating, one
 * shows a text, and one asks for agreement to the privacy terms. Each `OnOpen` pauses the game and
 * each closing button leads to `Dismiss`, which lifts the pause. Both use the same cause, so they
 * must be changed together.
 */
#include "game/commerce/pages/notice_canvases.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "engine/tasks/async.h"
#include "game/commerce/app_manager.h"
#include "game/commerce/pages/link_opener.h"
#include "game/framework/app_util.h"
#include "game/framework/mlog.h"

namespace Gaolwick {
namespace {

constexpr float kRateLingerSeconds = 1;
constexpr float kNoticeLingerSeconds = 2;

} // namespace

REGISTER_COMPONENT(RateCanvas);
REGISTER_COMPONENT(CADPACanvas);
REGISTER_COMPONENT(PrivacyCanvas);

void NoticeCanvas::PauseGame() {
    AppUtil::PauseGame(PauseGameCause::Default);
}

void NoticeCanvas::Dismiss(float destroyAfterSeconds) {
    AppUtil::StartGame(PauseGameCause::Default);
    Object().SetActive(false);
    // The canvas is hidden at once but destroyed only after the delay.
    Engine::After(destroyAfterSeconds, Engine::Clock::Scaled, {this, [this] { Object().Destroy(); }});
}

void RateCanvas::OnCreate() {
    Object().KeepAcrossScenes();
    _marketBtn->onClick.Add(this, &RateCanvas::OnMarketClick);
    _closeBtn->onClick.Add(this, &RateCanvas::Close);
}

void RateCanvas::OnOpen(Engine::Callback<> goToMarket) {
    PauseGame();
    _goToMarket = std::move(goToMarket);
}

void RateCanvas::OnMarketClick() {
    _goToMarket.CallOnce();
    Close();
}

void RateCanvas::Close() {
    // Drops the callback if the player closed the canvas without going to the market; after a
    // market click it has already been called.
    _goToMarket = {};
    Dismiss(kRateLingerSeconds);
}

void CADPACanvas::OnCreate() {
    _btnOK->onClick.Add(this, [this] { Dismiss(kNoticeLingerSeconds); });
}

void CADPACanvas::OnOpen(std::string_view description) {
    _infoText->SetText(description);
    PauseGame();
}

void PrivacyCanvas::OnCreate() {
    _btnAgree->onClick.Add(this, &PrivacyCanvas::OnAgreeClick);
}

void PrivacyCanvas::OnOpen(Engine::Callback<bool> onAgreed) {
    _onAgreed = std::move(onAgreed);
    PauseGame();
    if (_linkOpener)
        _linkOpener->SetCallBack({this, &PrivacyCanvas::OnLinkClicked});
}

void PrivacyCanvas::OnLinkClicked(int index) {
    MLog::Log("PrivacyCanvas", Engine::Format(" PrivacyCanvas OnLinkClicked : {0}", index));
    // Links count from 0 in the order of the label's text, so the user protocol must be the first
    // link there. Any other opens the privacy policy.
    if (index == 0)
        AppManager::ShowUserProtocol();
    else
        AppManager::ShowPrivacyPolicy();
}

void PrivacyCanvas::OnAgreeClick() {
    // The answer is passed on before `Dismiss` lifts the pause.
    _onAgreed.CallOnce(true);
    Dismiss(kNoticeLingerSeconds);
}

} // namespace Gaolwick
