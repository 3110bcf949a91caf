// How the pages on which the player builds write their numbers and times.
#pragma once

#include "engine/core/math.h"

#include <string>

namespace Gaolwick::CostTexts {

std::string Colored(const Engine::Color& color, std::string_view text);
/// "3", "1.25".
std::string ShortNumber(float value);
/// "00:59", "01:02:03", "26:00:00".
std::string Clock(double seconds);
/// The parts that are not zero, in the current language: "1h30s".
std::string Duration(int seconds);
/// "00m59s", "01h02m05s". Whole days are left out.
std::string Countdown(double seconds);
/// The title of an officer level, or just the number when there is no such level.
std::string RankName(int officerLevel);

} // namespace Gaolwick::CostTexts
