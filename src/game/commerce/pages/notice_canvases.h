// Three notices that some stores ask for. This build opens none of them: one that must, instantiates the template of
// the same name and calls `OnOpen`. Each pauses the game until one of its buttons is pressed, and then goes for good.
#pragma once

#include "engine/ui/ui.h"

namespace Gaolwick {

class LinkOpener;

class NoticeCanvas : public Engine::Component {
protected:
    static void PauseGame();
    void Dismiss(float destroyAfterSeconds);
};

/// Asks for a rating in the store.
class RateCanvas : public NoticeCanvas {
public:
    void OnOpen(Engine::Callback<> goToMarket);

private:
    void OnCreate() override;
    void OnMarketClick();
    void Close();

    Engine::Ref<Engine::Button> _marketBtn;
    Engine::Ref<Engine::Button> _closeBtn;
    Engine::Callback<> _goToMarket;

    FIELDS(_marketBtn, _closeBtn)
};

/// The age rating.
class CADPACanvas : public NoticeCanvas {
public:
    void OnOpen(std::string_view description);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Text> _infoText;
    Engine::Ref<Engine::Button> _btnOK;

    FIELDS(_infoText, _btnOK)
};

/// The agreement, whose first link leads to the terms of service and whose others lead to the privacy policy.
class PrivacyCanvas : public NoticeCanvas {
public:
    void OnOpen(Engine::Callback<bool> onAgreed);

private:
    void OnCreate() override;
    void OnLinkClicked(int index);
    void OnAgreeClick();

    Engine::Ref<Engine::Button> _btnAgree;
    Engine::MaybeRef<LinkOpener> _linkOpener;
    Engine::Callback<bool> _onAgreed;

    FIELDS(_btnAgree, _linkOpener)
};

} // namespace Gaolwick
