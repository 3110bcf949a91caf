// Choosing the jailers for a waiting mission: up to four of them in its slots, their sums against what it asks, and
// the start when every requirement is met. Jailers out on another mission are marked and cannot be chosen.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "game/features/dispatch/dispatch_manager.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/features/dispatch/pages/dispatch_widgets.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

// The stage is the whole of a cell's choice state. A new cell is at None and holds that until
// something sets another stage.
enum class DispatchHandleJailerStage { None, Dispatch, On };

// Pairs one jailer's detail with its stage. The cell declares no press handler of its own: it
// lends out its button through MainBtn(), and the page has the handler that takes a jailer's id.
class DispatchHandleJailerCell : public Engine::Component {
public:
    // Not among the FIELDS below, so it stays 0 until code assigns it.
    int JailerID = 0;

    void SetData(std::shared_ptr<HoldJailerDetailClass> detail);
    void SetType(DispatchHandleJailerStage stage, bool force = false);
    DispatchHandleJailerStage Stage() const { return _stage; }
    void UpdateLevelInfo(const Engine::OrderedMap<HoldJailerPropertyType, int>& require, HoldJailerPropertyType first);
    // The pointer inside is empty until a detail has been set, so a caller that may come earlier
    // has to test it.
    const std::shared_ptr<HoldJailerDetailClass>& Data() const { return _data; }
    const Engine::Ref<Engine::Button>& MainBtn() const { return _mainBtn; }

private:
    void SetSprite();

    std::shared_ptr<HoldJailerDetailClass> _data;
    DispatchHandleJailerStage _stage = DispatchHandleJailerStage::None;
    Engine::Ref<Engine::Button> _mainBtn;
    Engine::Ref<Engine::Image> _mainIcon;
    Engine::Ref<Engine::Image> _frame;
    Engine::Ref<Engine::SceneObject> _tipLayer;
    Engine::Ref<Engine::SceneObject> _onImage;
    Engine::Ref<Engine::SceneObject> _dispatchImage;
    Engine::Ref<DispatchSmallCell> _proCell1;
    Engine::Ref<DispatchSmallCell> _proCell2;

    FIELDS(_mainBtn, _mainIcon, _frame, _tipLayer, _onImage, _dispatchImage, _proCell1, _proCell2)
};

class DispatchHandlePage : public UIPage {
public:
    // Sizes _jailerIDList, while SlotCount() counts the buttons in JailerAddBtnList. A slot index
    // used on both lists has to lie below both sizes.
    static constexpr int kSlotCount = 4;
    // With six cells a row, thirteen cells fill two rows and begin a third; three rows of
    // kRowHeight are 611.52 high.
    static constexpr int kCellsPerRow = 6;
    static constexpr float kRowHeight = 203.84f;

    // The map's point calls this after OpenPage has returned, so code that runs while the page
    // opens cannot count on the new id yet.
    void SetData(int pointID);
    // Throws std::out_of_range when the list is empty. The reference points into the list, so it
    // must not be kept across a change of the list.
    const Engine::Ref<Engine::Button>& FirstAddBtn() const { return JailerAddBtnList.at(0); }
    Engine::Ref<Engine::Button> GetJailerButton(int id) const;
    const Engine::Ref<Engine::Button>& TheDispatchBtn() const { return _dispatchBtn; }
    bool IsMeetRequire() const { return _isMeetRequire; }
    int SlotCount() const { return static_cast<int>(JailerAddBtnList.size()); }

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void InitJailerCells();
    void ResetSelect();
    void UpdateJailerProCell();
    void CheckRequire();
    void SetOff(int slot);
    void ShowTip(std::string_view text);
    // Takes a slot index, 0 to 3, where the next handler takes a jailer's id. Both are plain ints,
    // so the compiler will not notice a mix-up.
    void OnJailerAddBtnPressed(int slot);
    void OnDispatchHandleJailerCellBtnPressed(int jailerId);
    void OnDispatchBtnPressed();
    void ShowProCell(const Engine::Ref<DispatchSmallCell>& cell, HoldJailerPropertyType type);
    HoldJailerPropertyType RequireType(std::size_t index) const;
    void AddValues(const HoldJailerDetailClass& jailer, int sign);

    Engine::Ref<Engine::Button> _closeBtn;
    Engine::Ref<Engine::Image> _mainIcon;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Text> _timeText;
    Engine::Ref<DispatchSmallCell> _requireCell1;
    Engine::Ref<DispatchSmallCell> _requireCell2;
    Engine::Ref<DispatchSmallCell> _rewardCell1;
    Engine::Ref<DispatchSmallCell> _rewardCell2;
    Engine::Ref<DispatchSmallCell> _jailerProCell1;
    Engine::Ref<DispatchSmallCell> _jailerProCell2;
    std::vector<Engine::Ref<Engine::Button>> JailerAddBtnList;
    Engine::Ref<Engine::Button> _dispatchBtn;
    Engine::Ref<Engine::SceneObject> _dispatchBtnGreyImage;
    Engine::Ref<Engine::SceneObject> _holdJailerSelectLayer;
    Engine::Template _dispatchHandleJailerCell;
    Engine::Ref<Engine::SceneObject> _jailerCellContent;
    Engine::Ref<Engine::RectTransform> _contentRect;
    Engine::Ref<FadingTip> _tip;

    // From here to _actualDic the members are absent from DERIVED_FIELDS, unlike the references
    // above, so code has to fill them.
    PatientTip _patientTip;
    std::vector<Engine::Ref<Engine::Image>> _jailerAddBtnImageList;
    // The parentheses matter: they make four entries of -1, where braces would make a list of the
    // two numbers 4 and -1.
    std::vector<int> _jailerIDList = std::vector<int>(kSlotCount, -1);
    std::vector<Engine::Ref<DispatchHandleJailerCell>> _cellList;
    Engine::OrderedMap<int, Engine::Ref<DispatchHandleJailerCell>> _cellDic;
    // A plain pointer that owns nothing and is null until a mission is set.
    const DispatchInfo* _info = nullptr;
    DispatchManager::RecordPtr _record;
    const DispatchPointInfo* _pointInfo = nullptr;
    bool _isMeetRequire = false;
    Engine::OrderedMap<HoldJailerPropertyType, int> _actualDic;

    DERIVED_FIELDS(UIPage, _closeBtn, _mainIcon, _title, _description, _timeText, _requireCell1, _requireCell2,
                   _rewardCell1, _rewardCell2, _jailerProCell1, _jailerProCell2, JailerAddBtnList, _dispatchBtn,
                   _dispatchBtnGreyImage, _holdJailerSelectLayer, _dispatchHandleJailerCell, _jailerCellContent,
                   _contentRect, _tip)
};

/// The number that a mission's reward shows: its cash, one instrument, or its gems truncated.
int RewardShown(const DispatchInfo& info, std::size_t index, const DispatchRecord& record);
/// A reward cell of the setup and completion pages.
void ShowReward(const Engine::Ref<DispatchSmallCell>& cell, const DispatchInfo& info, std::size_t index,
                const DispatchRecord& record);

} // namespace Gaolwick
