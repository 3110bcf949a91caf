/*
 * Carries a clue from tap to telling. Init must come first, as it supplies the data and the two
 * callbacks; Trigger then checks, counts, calls the start callback and hands over to WaitForAnim,
 * which leads sooner or later to AfterAnim and the end callback.
 */
#include "game/features/trial/minigames/clue_objects.h"

#include "engine/core/log.h"
#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(MiniGameClueBase);
REGISTER_COMPONENT(MiniGameClueTween);

void MiniGameClueBase::Init(const TrialMiniGameClue* clueBaseData, Process onClueStart, Process onClueEnd) {
    if (!clueBaseData)
        return;
    _metaData = clueBaseData;
    _onClueStartProcess = std::move(onClueStart);
    _onClueEndProcess = std::move(onClueEnd);
    _triggerCount = 0;
    _hasInit = true;
    _interactableSelf = true;
}

bool MiniGameClueBase::CheckCanTrigger() const {
    if (!_hasInit) {
        Engine::Log::Error("此线索没有进行初始化，请检查判案小游戏配置表中线索数据是否和预制体中相同");
        return false;
    }
    if (_triggerCount > 0 && !AllowRepeatTrigger)
        return false;
    // Every former clue must have been found at least once; empty entries in the list do not hold
    // this one back.
    return std::ranges::all_of(FormerCluesNeeded,
                               [](const auto& former) { return !former || former->TriggerCount() > 0; });
}

void MiniGameClueBase::Trigger() {
    if (!CheckCanTrigger())
        return;
    _triggerCount = std::min(_triggerCount + 1, kMaxTriggerCount);
    // Set before anything plays, since a reveal may end at once and AfterAnim ignores an end
    // without a beginning.
    _isRevealing = true;
    if (_onClueStartProcess)
        _onClueStartProcess(*this);
    WaitForAnim();
}

void MiniGameClueBase::AfterAnim() {
    // Reads and clears the flag in one step, so a second end of the same reveal does not call the
    // callback again.
    if (!std::exchange(_isRevealing, false))
        return;
    if (_onClueEndProcess)
        _onClueEndProcess(*this);
}

void MiniGameClueTween::WaitForAnim() {
    if (!TweenAnimation)
        return AfterAnim();
    TweenAnimation->Play({this, [this] { AfterAnim(); }});
}

} // namespace Gaolwick
