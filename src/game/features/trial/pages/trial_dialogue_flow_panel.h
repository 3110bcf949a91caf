// The hearing: the litigants' lines one after another, like a conversation, the older ones faded above, and the
// player's options below. It plays the lines that the script reader gives it and tells the reader when they are done.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "game/features/trial/trial_flow_reader.h"
#include "game/framework/ui/ui_page.h"

#include <deque>

namespace Gaolwick {

/// A line on the page: a litigant's, in a bubble on his side, or nobody's, across the middle.
class TrialActorLine : public Engine::Component {
public:
    void SetData(const std::string& speaker, const std::string& text, bool isLeft);
    void SetData(const std::string& text);
    void SetLineOld();
    bool IsOS() const { return _isOS; }
    /// Paint ahead the glyphs that SetData with the same words would show.
    void PaintAhead(const std::string& speaker, const std::string& text, bool isLeft) const;
    void PaintAhead(const std::string& text) const;

private:
    bool _isOS = false;
    Engine::Ref<Engine::SceneObject> _leftBubble;
    Engine::Ref<Engine::SceneObject> _rightBubble;
    Engine::Ref<Engine::Text> _leftName;
    Engine::Ref<Engine::Text> _rightName;
    Engine::Ref<Engine::Text> _leftText;
    Engine::Ref<Engine::Text> _rightText;
    Engine::Ref<Engine::CanvasGroup> _group;

    FIELDS(_leftBubble, _rightBubble, _leftName, _rightName, _leftText, _rightText, _group)
};

/// One option, with the icon of its kind. One that was chosen before is greyed, and can be chosen again.
class PlayerOptionBobble : public Engine::Component {
public:
    void SetData(Cfg::Gaolwick::PlayerOptionType optionType, const std::string& optionText, bool hasSelect,
                 Engine::Callback<> onClick);
    Engine::Ref<Engine::Button> GetButton() const { return _btnChoose; }
    bool IsChosenBefore() const { return _imgGreyMask->Object().IsActiveSelf(); }

private:
    void OnCreate() override;

    Engine::Callback<> _onChoose;
    Engine::Ref<Engine::Button> _btnChoose;
    Engine::Ref<Engine::Text> _textOption;
    Engine::Ref<Engine::Image> _imgGreyMask;
    Engine::Ref<Engine::Image> _imgIcon;
    Engine::Sprite _sprArrest;
    Engine::Sprite _sprRelease;
    Engine::Sprite _sprMediate;
    Engine::Sprite _sprQuestioning;
    Engine::Sprite _sprCaseClose;
    Engine::Sprite _sprMiniGame;

    FIELDS(_btnChoose, _textOption, _imgGreyMask, _imgIcon, _sprArrest, _sprRelease, _sprMediate, _sprQuestioning,
           _sprCaseClose, _sprMiniGame)
};

class TrialDialogueFlowPanel : public UIPage, public TrialDialogueView {
public:
    void ClearAllLine() override;
    void AddLine(const DialogueLine& line) override;
    void OpenOptionList(const std::vector<std::shared_ptr<PlayerOptionDataPatched>>& options) override;
    void ClearAllOption();
    void SetVisible(bool isVisible);
    void SetInteractable(bool isInteractable);
    /// Null for an index outside the options shown.
    Engine::Ref<Engine::Button> GetCurrOptionBtn(int index) const;
    bool IsOptionChosenBefore(int index) const;
    bool IsActorLinePlaying() const { return _isLineBusy; }
    bool IsOptionOpen() const { return _isOptionOpen; }
    /// The ids of the options shown, in their order.
    const std::vector<int>& ShownOptionIds() const { return _shownOptionIds; }
    /// Makes the views of these lines and paints their glyphs ahead, while the page waits before its first lines, so
    /// that the frame that shows them neither makes nor paints.
    void PrepareLines(const std::vector<DialogueLine>& lines);

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnUpdate() override;

    Engine::Routine ShowLines();
    std::string SpeakerName(int actorID) const;
    Engine::Ref<TrialActorLine> TakeLine(bool isOS);

    std::deque<DialogueLine> _lineCommandBuffer;
    std::vector<Engine::Ref<TrialActorLine>> _showedLineList;
    std::vector<Engine::Ref<TrialActorLine>> _freeNormalLines;
    std::vector<Engine::Ref<TrialActorLine>> _freeOSLines;
    std::vector<Engine::Ref<PlayerOptionBobble>> _optionBobbleCached;
    std::vector<Engine::Ref<PlayerOptionBobble>> _freeOptions;
    std::vector<int> _shownOptionIds;
    /// A tapped option is taken up in the next frame, so that its bubble is not recycled while it is being pressed.
    std::shared_ptr<PlayerOptionDataPatched> _pendingChoice;
    bool _isLineBusy = false;
    bool _isOptionOpen = false;
    Engine::TaskHandle _showing;

    Engine::Ref<Engine::SceneObject> _transActorLineRoot;
    Engine::Ref<Engine::SceneObject> _transOptionRoot;
    Engine::Ref<Engine::CanvasGroup> _transAllContent;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup1;
    Engine::Template _normalLineTemplate;
    Engine::Template _osLineTemplate;
    Engine::Template _optionTemplate;

    DERIVED_FIELDS(UIPage, _transActorLineRoot, _transOptionRoot, _transAllContent, _canvasGroup1, _normalLineTemplate,
                   _osLineTemplate, _optionTemplate)
};

} // namespace Gaolwick
