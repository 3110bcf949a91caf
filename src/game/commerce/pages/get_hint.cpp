/*
 * Shows a passing line of text with its animation, and words the line for a gained instrument.
 */
#include "game/commerce/pages/get_hint.h"

#include "engine/core/format.h"
#include "engine/motion/animation_sequence.h"
#include "engine/ui/text.h"
#include "game/config/table_manager.h"
#include "game/framework/language/loc.h"

namespace Gaolwick {

void ShowGetHint(Engine::SceneObject& hint, Engine::Text& text, Engine::AnimationSequence& animation,
                 const std::string& line) {
    // A hint may still be playing from the last gain, so it is hidden, stopped and rewound before
    // the new text goes in.
    hint.SetActive(false);
    animation.Pause();
    animation.ResetToInitialState();
    text.SetText(line);
    hint.SetActive(true);
    animation.PlayForward(true, {&hint, [&hint] { hint.SetActive(false); }});
}

std::string InstrumentGain(int instrumentId, int amount) {
    const auto* row = TableManager::TbPrisonTortureInstrument().GetOrDefault(instrumentId);
    // An unknown id gives an empty name, so an amount of 2 reads " +2".
    return Engine::Format("{0} +{1}", row ? Loc::GetText(row->Name) : std::string(), amount);
}

} // namespace Gaolwick
