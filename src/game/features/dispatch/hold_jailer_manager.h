// Not built yet: the collected jailers who go on dispatch missions.
#pragma once

#include "game/framework/save/unbuilt_feature.h"

namespace Gaolwick {

class HoldJailerManager : public UnbuiltFeature<HoldJailerManager, &GameRecord::HoldJailerDataDic> {};

} // namespace Gaolwick
