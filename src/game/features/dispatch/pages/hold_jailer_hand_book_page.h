// The book of collected jailers: every jailer of the table in a grid of four, owned ones first, and the page of an
// owned jailer with his properties, his stars and the button that raises his level.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_particles.h"
#include "game/config/records/dispatch_records.h"
#include "game/features/dispatch/pages/dispatch_widgets.h"
#include "game/framework/save/dispatch_records.h"
#include "game/framework/ui/controls/number_roller.h"
#include "game/framework/ui/ui_page.h"

#include <memory>

namespace Gaolwick {

using Cfg::Gaolwick::HoldJailerInfo;

// The cell points back to its page and the page holds its cells, so the page's name has to be
// known before the cell is defined.
class HoldJailerHandBookPage;

// Ties one row of the jailer table to the saved record of that jailer and to the widgets that show
// both.
class HoldJailerHandBookCell : public Engine::Component {
public:
    void SetData(const HoldJailerInfo& row, HoldJailerHandBookPage* page);
    void UpdateUI();
    void UpdateStar();
    const HoldJailerInfo* Info() const { return _info; }
    // Handed out by reference: a caller that keeps the record beyond the cell's life must copy the
    // shared pointer.
    const std::shared_ptr<HoldJailerData>& Record() const { return _record; }
    const Engine::Ref<Engine::Button>& MainBtn() const { return _mainBtn; }

private:
    void OnLevelUp(int id);
    void OnPressed();

    // A plain pointer that owns nothing and is not cleared when the page goes, so the page must
    // outlive the use of its cells.
    HoldJailerHandBookPage* _page = nullptr;
    // Null at first. The row belongs to someone else and must stay where it is for as long as the
    // cell points at it.
    const HoldJailerInfo* _info = nullptr;
    std::shared_ptr<HoldJailerData> _record;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Button> _mainBtn;
    Engine::Ref<Engine::Image> _jailerIcon;
    Engine::Ref<Engine::Image> _frame;
    Engine::Ref<HoldJailerStarLayer> _starLayer;
    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<Engine::AnimationSequence> _shine;
    Engine::Ref<Engine::SceneObject> _lock;

    // Only the widget references are listed. The page, the row and the record are state of the
    // running game and stay out.
    FIELDS(_nameText, _mainBtn, _jailerIcon, _frame, _starLayer, _group, _shine, _lock)
};

class HoldJailerHandBookPage : public UIPage {
public:
    // Ten jailers at four to a row fill three rows, which at 340 each come to 1020.
    static constexpr int kColumns = 4;
    static constexpr float kRowHeight = 340;

    Engine::Ref<Engine::Button> GetJailerButton(int id) const;
    // A pointer and not a reference, which leaves null for a jailer with no neighbour on that
    // side.
    const HoldJailerInfo* CanLeft(const HoldJailerInfo& info) const;
    const HoldJailerInfo* CanRight(const HoldJailerInfo& info) const;

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void Sort();
    int IndexOf(const HoldJailerInfo& info) const;

    Engine::Template _cellTemplate;
    Engine::Ref<Engine::RectTransform> _contentRect;
    Engine::Ref<Engine::Button> _closeBtn;
    Engine::Ref<Engine::Button> _bgCloseBtn;
    Engine::Ref<Engine::Button> _drawBtn;
    Engine::Ref<Engine::Button> _ratesBtn;
    // Left out of the field list below, unlike the template that sits beside it.
    std::vector<Engine::Ref<HoldJailerHandBookCell>> _cellList;

    DERIVED_FIELDS(UIPage, _cellTemplate, _contentRect, _closeBtn, _bgCloseBtn, _drawBtn, _ratesBtn)
};

// Shows one jailer at a time and holds his neighbours on both sides as well, so the view can pass
// to another jailer without a return to the grid.
class HoldJailerDetailPage : public UIPage {
public:
    // The page holds its rows by pointer, so the argument must be a row that stays in place, never
    // a temporary.
    void SetData(const HoldJailerInfo& row);
    const Engine::Ref<Engine::Button>& LvUpBtn() const { return _levelUpBtn; }

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void UpdateUI();
    void UpdateDynamicUI();
    void UpdateLeftRightBtn();
    void OnLevelUp();
    // The marker lists for proficient and skilled properties have the same type, so one method can
    // serve both.
    void PlaceMarkers(const std::vector<Engine::Ref<Engine::SceneObject>>& markers,
                      const std::vector<HoldJailerPropertyType>& types);

    Engine::Ref<Engine::Button> _closeBtn;
    Engine::Ref<Engine::Image> _jailerIcon;
    Engine::Ref<Engine::Image> _frame;
    Engine::Ref<HoldJailerStarLayer> _starLayer;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _descText;
    Engine::Ref<Engine::Image> _pieceIcon;
    Engine::Ref<Engine::Text> _pieceText;
    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::Text> _progressText;
    /// The jailer's level, over the bar of the levels within his star.
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::Text> _forceText;
    Engine::Ref<Engine::Text> _iqText;
    Engine::Ref<Engine::Text> _eqText;
    Engine::Ref<Engine::Text> _forceGainText;
    Engine::Ref<Engine::Text> _iqGainText;
    Engine::Ref<Engine::Text> _eqGainText;
    // These names have no leading underscore. The field list repeats them letter by letter, so a
    // rename has to be made in both places.
    Engine::Ref<Engine::RectTransform> ForceProLayer;
    Engine::Ref<Engine::RectTransform> IQProLayer;
    Engine::Ref<Engine::RectTransform> EQProLayer;
    std::vector<Engine::Ref<Engine::SceneObject>> ProficientProList;
    std::vector<Engine::Ref<Engine::SceneObject>> SkilledProList;
    Engine::Ref<Engine::Button> _levelUpBtn;
    Engine::Ref<Engine::Text> _levelUpText;
    Engine::Ref<Engine::SceneObject> _inactive;
    Engine::Ref<Engine::SceneObject> _costLayer;
    Engine::Ref<Engine::Image> _costImage;
    Engine::Ref<Engine::Text> _costText;
    Engine::Ref<Engine::Button> _leftBtn;
    Engine::Ref<Engine::Button> _rightBtn;
    Engine::Ref<OrlaineNumberRoller> _cashText;
    Engine::Ref<OrlaineNumberRoller> _gemText;
    Engine::Ref<Engine::AnimationSequence> _textJumpAnimation;
    Engine::Ref<Engine::UiParticles> _effect1;
    Engine::Ref<Engine::UiParticles> _effect2;
    // Part of the field list like the widgets, and empty unless a value is set there.
    std::string CoinSprite;
    std::string GemSprite;

    const HoldJailerInfo* _selectInfo = nullptr;
    std::shared_ptr<HoldJailerData> _selectRecord;
    // Null at first, as is the row on the right; check before following either one.
    const HoldJailerInfo* _leftInfo = nullptr;
    const HoldJailerInfo* _rightInfo = nullptr;
    bool _isMaxLevel = false;
    bool _canLevelUp = false;
    // A Ref, where the cell has a plain pointer, so it can be tested for a page that is gone. It
    // is not in the field list.
    Engine::Ref<HoldJailerHandBookPage> _handBookPage;

    DERIVED_FIELDS(UIPage, _closeBtn, _jailerIcon, _frame, _starLayer, _nameText, _descText, _pieceIcon, _pieceText,
                   _progressImage, _progressText, _levelText, _forceText, _iqText, _eqText, _forceGainText, _iqGainText,
                   _eqGainText, ForceProLayer, IQProLayer, EQProLayer, ProficientProList, SkilledProList, _levelUpBtn,
                   _levelUpText, _inactive, _costLayer, _costImage, _costText, _leftBtn, _rightBtn, _cashText, _gemText,
                   _textJumpAnimation, _effect1, _effect2, CoinSprite, GemSprite)
};

} // namespace Gaolwick
