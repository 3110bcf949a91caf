// A question or a message with up to three ways out. Open the page, then call one of the three OnCommonPop methods.
//
// The callback gets true for confirm and false for cancel; the close button calls nothing. An empty cancel caption
// hides the cancel button.
#pragma once

#include "engine/ui/ui.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class CommonPop : public UIPage {
public:
    using ResultCallback = Engine::Callback<bool>;

    void OnCommonPop(std::string_view message, std::string_view okCaption, std::string_view cancelCaption,
                     ResultCallback onResult, std::string_view title);
    /// The same without the close button.
    void OnCommonPopSingle(std::string_view message, std::string_view okCaption, std::string_view cancelCaption,
                           ResultCallback onResult, std::string_view title);
    /// An icon and a short text in place of the message.
    void OnCommonPopIcon(const Engine::Sprite& icon, std::string_view iconText, std::string_view okCaption,
                         std::string_view cancelCaption, ResultCallback onResult, std::string_view title);

    void SetCallBack(ResultCallback onResult) { _resultAction = std::move(onResult); }

    void OnLoad() override;

private:
    enum class Mode { TextIdt, TextSingle, IconNum };

    void Show(Mode mode, std::string_view okCaption, std::string_view cancelCaption, ResultCallback onResult,
              std::string_view title);
    void Answer(bool isConfirmed);

    Engine::Ref<Engine::Text> _textTitle;
    Engine::Ref<Engine::Text> _textDesc;
    Engine::Ref<Engine::Text> _textIconDesc;
    Engine::Ref<Engine::Image> _imageIcon;
    Engine::Ref<Engine::Text> _textBtnOk;
    Engine::Ref<Engine::Text> _textBtnCancel;
    Engine::Ref<Engine::Button> _btnClose;
    Engine::Ref<Engine::Button> _btnOk;
    Engine::Ref<Engine::Button> _btnCancel;
    ResultCallback _resultAction;

    DERIVED_FIELDS(UIPage, _textTitle, _textDesc, _textIconDesc, _imageIcon, _textBtnOk, _textBtnCancel, _btnClose,
                   _btnOk, _btnCancel)
};

} // namespace Gaolwick
