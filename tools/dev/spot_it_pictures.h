// The pictures of spot-the-difference: each is a set of the gaol's own models, photographed as it stands and again
// with some of its things removed, moved, turned or recoloured. The changes are found by comparing the two pictures.
#pragma once

#include "dev/model_shot.h"

#include <string>
#include <vector>

namespace Dev {

enum class SpotItChangeKind { Remove, Add, Move, Turn, Recolour };

/// One difference: what happens to one object of the set, found by its path.
struct SpotItChange {
    std::string object;
    SpotItChangeKind kind = SpotItChangeKind::Remove;
    /// Metres for a move, degrees about the vertical for a turn, degrees round the colour wheel for a recolour.
    Engine::Vec3 amount{0};
};

struct SpotItSet {
    /// The file names of its pictures and its template.
    std::string key;
    std::string address;
    ModelShot shot;
    std::vector<SpotItChange> changes;
};

/// The sets that the game plays.
const std::vector<SpotItSet>& SpotItSets();

/// Photographs every set and writes its pictures and its template into the content folder. Throws when two changes
/// of one set can be seen in the same place, or one cannot be seen at all.
void WriteSpotItPictures(const std::string& contentFolder, Engine::Runtime& runtime, Engine::HeadlessHost& host,
                         Platform::OffscreenRenderer& renderer);

} // namespace Dev
