/*
 * Fills one dialog with a message or an icon and passes the player's answer to a callback.
 * OnLoad() wires the buttons; each OnCommonPop method writes its own content and leaves the rest
 * to Show(), which stores the callback and shows the parts that the mode needs. Confirm and cancel
 * both end in Answer().
 */
#include "game/framework/ui/pages/common_pop.h"

#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(CommonPop);

void CommonPop::OnLoad() {
    CloseOnClick(_btnClose);
    _btnOk->onClick.Add(this, [this] { Answer(true); });
    _btnCancel->onClick.Add(this, [this] { Answer(false); });
}

void CommonPop::OnCommonPop(std::string_view message, std::string_view okCaption, std::string_view cancelCaption,
                            ResultCallback onResult, std::string_view title) {
    _textDesc->SetText(message);
    Show(Mode::TextIdt, okCaption, cancelCaption, std::move(onResult), title);
}

void CommonPop::OnCommonPopSingle(std::string_view message, std::string_view okCaption, std::string_view cancelCaption,
                                  ResultCallback onResult, std::string_view title) {
    _textDesc->SetText(message);
    Show(Mode::TextSingle, okCaption, cancelCaption, std::move(onResult), title);
}

void CommonPop::OnCommonPopIcon(const Engine::Sprite& icon, std::string_view iconText, std::string_view okCaption,
                                std::string_view cancelCaption, ResultCallback onResult, std::string_view title) {
    _imageIcon->SetSprite(icon);
    _textIconDesc->SetText(iconText);
    Show(Mode::IconNum, okCaption, cancelCaption, std::move(onResult), title);
}

void CommonPop::Show(Mode mode, std::string_view okCaption, std::string_view cancelCaption, ResultCallback onResult,
                     std::string_view title) {
    Object().SetActive(true);
    _resultAction = std::move(onResult);
    _textTitle->SetText(title);
    _textBtnOk->SetText(okCaption);
    _textBtnCancel->SetText(cancelCaption);

    // Each part is switched both ways, because the page can be shown again in another mode and
    // would otherwise keep parts of the last one.
    _textDesc->Object().SetActive(mode != Mode::IconNum);
    _imageIcon->Object().SetActive(mode == Mode::IconNum);
    _textIconDesc->Object().SetActive(mode == Mode::IconNum);
    _btnClose->Object().SetActive(mode != Mode::TextSingle);
    _btnCancel->Object().SetActive(!cancelCaption.empty());
}

void CommonPop::Answer(bool isConfirmed) {
    // A copy, because the callback may show this page again with another one.
    const ResultCallback onResult = _resultAction;
    // Closing comes before the callback. The other way round, a callback that shows this page
    // again would have it closed at once.
    Close();
    onResult(isConfirmed);
}

} // namespace Gaolwick
