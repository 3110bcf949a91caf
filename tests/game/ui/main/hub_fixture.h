// The first prison with the hub ready for touches, and ways to read what a page shows.
#pragma once

#include "engine/ui/ui.h"
#include "game/framework/ui/ui_manager.h"
#include "game/prison/inmates/prisoners_fixture.h"

namespace Gaolwick {

class HubFixture : public PrisonersFixture {
protected:
    void SetUp() override {
        PrisonersFixture::SetUp();
        AppUtil::ScaleTime(1);
        game.Until("MainPage");
    }

    static Engine::SceneObject& Part(UIPageID page, std::string_view name) {
        return *UIManager::Instance()->GetPage(page)->Object().FindDescendant(name);
    }
    static std::string TextOf(UIPageID page, std::string_view name) {
        return Part(page, name).GetComponent<Engine::Text>()->GetText();
    }
    static float FillOf(UIPageID page, std::string_view name) {
        return Part(page, name).GetComponent<Engine::Image>()->FillAmount();
    }

    /// Taps, and lets whatever that opens or closes come to rest.
    void Press(std::string_view control) {
        game.Tap(control);
        game.Wait(0.6);
    }
};

} // namespace Gaolwick
