// The three sounds that nearly every page plays. Buttons make no sound by themselves.
#pragma once

namespace Gaolwick::UiSounds {

void Click();
/// A page opens.
void Popup();
void Close();

} // namespace Gaolwick::UiSounds
