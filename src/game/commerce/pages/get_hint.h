// The passing line by which a page says what was just received, such as "Chilli Feast +1".
#pragma once

#include <string>

namespace Engine {
class AnimationSequence;
class SceneObject;
class Text;
} // namespace Engine

namespace Gaolwick {

/// Shows the line and plays its animation from the start; the line goes when the animation ends.
void ShowGetHint(Engine::SceneObject& hint, Engine::Text& text, Engine::AnimationSequence& animation,
                 const std::string& line);
/// "Chilli Feast +2".
std::string InstrumentGain(int instrumentId, int amount);

} // namespace Gaolwick
