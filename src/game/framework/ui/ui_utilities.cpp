/*
 * Gives pages a confirm-only popup, short countdown texts and a vertical shift of an object. A
 * countdown is split by ClockParts, worded by ShortText and given its units according to the
 * current language.
 */
#include "game/framework/ui/ui_utilities.h"

#include "game/framework/language/language_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/pages/common_pop.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

namespace Gaolwick {

std::string ClockParts::ShortText(const char* hourUnit, const char* minuteUnit, const char* secondUnit) const {
    const std::string hourText = std::to_string(hours) + hourUnit;
    const std::string minuteText = std::to_string(minutes) + minuteUnit;
    const std::string secondText = std::to_string(seconds) + secondUnit;
    // Minutes stay in the text when only seconds are left over: 7200 gives "2h", but 7205 gives
    // "2h 0m".
    if (hours != 0)
        return minutes == 0 && seconds == 0 ? hourText : hourText + " " + minuteText;
    if (minutes != 0)
        return seconds == 0 ? minuteText : minuteText + " " + secondText;
    return secondText;
}

void UiUtilities::CommonPopSingle(const std::string& message, Engine::Callback<bool> onResult,
                                  const std::string& title) {
    // If the popup cannot be opened, the message is not shown and `onResult` is not called.
    if (const auto pop = UIManager::Instance()->OpenPage<CommonPop>(UIPageID::CommonPop))
        pop->OnCommonPopSingle(message, Loc::GetText("Common_Button_Confirm"), "", std::move(onResult), title);
}

std::string UiUtilities::GetCDStringRemoveZero(int seconds) {
    const ClockParts time(seconds);
    return LanguageManager::IsChinese() ? time.ShortText("小时", "分", "秒") : time.ShortText("h", "m", "s");
}

void AddLocalPositionY(Engine::SceneObject& object, float delta) {
    object.SetLocalPosition(object.LocalPosition() + Engine::kUp * delta);
}

} // namespace Gaolwick
