// The languages that can be chosen. The number is stored in the settings.
#pragma once

#include "engine/core/fields.h"

namespace Gaolwick {

DESCRIBED_ENUM(DefaultLanguage, FollowSystem, Chinese_Simplified, English, Japanese, Korean, Vietnamese, Thai, Malay);

} // namespace Gaolwick
