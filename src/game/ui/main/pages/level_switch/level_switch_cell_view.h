// One prison on the map page, or the placeholder for those to come.
#pragma once

#include "engine/ui/recycling_list.h"
#include "engine/ui/ui.h"
#include "game/config/fwd.h"

namespace Gaolwick {

// Holds the widgets of one list cell and a pointer to the prison it stands for. LevelSwitchWindow
// takes a cell from its recycling list and calls SetData on it every time, so the same cell may
// serve different prisons in turn. The window also finds a cell's button through GetEnterBtn.
class LevelSwitchCellView final : public Engine::ListCell {
public:
    /// Null makes it the placeholder.
    void SetData(const PrisonLevelInfo* prison);
    Engine::Ref<Engine::Button> GetEnterBtn() const { return _btnGo; }

    void OnCreate() override;

private:
    void ShowPlaceholder();
    void ShowAccess();
    void OnSwitchLevel();

    Engine::Ref<Engine::Button> _btnGo;
    Engine::Ref<Engine::Text> _btnGoText;
    Engine::Ref<Engine::SceneObject> _btnNow;
    Engine::Ref<Engine::Image> _imageIcon;
    Engine::Ref<Engine::SceneObject> _imageIconNotVaild;
    Engine::Ref<Engine::Text> _textName;
    Engine::Ref<Engine::Text> _textDesc;
    Engine::Ref<Engine::Text> _textUnlock;
    Engine::Ref<Engine::SceneObject> _lockPanel;
    Engine::Ref<Engine::SceneObject> _redPoint;

    // Owns nothing: the window hands over the address of a record inside the prison table.
    const PrisonLevelInfo* _data = nullptr;

    FIELDS(_btnGo, _btnGoText, _btnNow, _imageIcon, _imageIconNotVaild, _textName, _textDesc, _textUnlock, _lockPanel,
           _redPoint)
};

} // namespace Gaolwick
