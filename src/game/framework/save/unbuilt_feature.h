// The base of a manager whose feature is not built yet. It carries the feature's members of the record from the loaded
// save to every later one, untouched, so that no progress is lost to a build without the feature.
#pragma once

#include "game/framework/save/game_record.h"
#include "game/framework/singleton.h"

#include <tuple>

namespace Gaolwick {

template <class T, auto... Members>
class UnbuiltFeature : public Singleton<T> {
public:
    void Init() {}
    void Load(const GameRecord& record) { _kept = std::tie(record.*Members...); }
    void Save(GameRecord& record) const { std::tie(record.*Members...) = _kept; }

private:
    std::tuple<std::remove_cvref_t<decltype(std::declval<GameRecord>().*Members)>...> _kept;
};

} // namespace Gaolwick
