// The three faces of an offer of a video, of which one shows: the video's button, the offer greyed while there is no
// video, and the one for a player who needs none. Its template is pages/common/VideoButtons.
#pragma once

#include "engine/ui/ui.h"
#include "game/framework/ui/controls/ui_refresh.h"

namespace Gaolwick {

class VideoButtons : public Engine::Component {
public:
    /// The offer has been taken, and the click has sounded. The listener asks for the video.
    Engine::Event<> onAccept;

    /// For the three faces.
    void SetLabel(std::string_view text);
    /// Runs by itself when the buttons appear, and then every few seconds.
    void UpdateADBtn();

    void OnCreate() override;
    void OnEnable() override { UpdateADBtn(); }

private:
    void Accept();

    Engine::Ref<Engine::Button> _adButton;
    Engine::Ref<Engine::Button> _noAdButton;
    Engine::Ref<Engine::Button> _skipAdButton;
    Engine::Ref<Engine::Text> _adLabel;
    Engine::Ref<Engine::Text> _skipAdLabel;
    Engine::Ref<Engine::Text> _noAdLabel;
    Engine::Ref<UIRefresh> _adRefresh;

    FIELDS(_adButton, _noAdButton, _skipAdButton, _adLabel, _skipAdLabel, _noAdLabel, _adRefresh)
};

} // namespace Gaolwick
