// The bones of one clip, frame by frame, as they are kept until the clip is first played.
//
// Each bone is seven little-endian base-128 numbers: its position, as steps above the minimum of each axis's range;
// which component of its rotation is the largest; and the other three components, in 12 bits each. There is no scale.
#pragma once

#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Gaolwick {

struct BoundedRange {
    float minimum = 0;
    float maximum = 0;
    float precision = 1;
};

class LodAnimFramesData {
public:
    LodAnimFramesData(int matrixCount, const std::array<BoundedRange, 3>& ranges,
                      std::vector<std::uint8_t> compressData);
    /// Positions are kept to within half of `precision`.
    static LodAnimFramesData Compress(std::span<const Engine::Mat4> matrices, float precision);

    /// From bone to mesh space; bone b of frame f is at f * BoneCount + b. Decompresses at first use.
    const std::vector<Engine::Mat4>& Frames();
    /// Does nothing once it has succeeded. Throws when the data is cut short or malformed.
    void Decompress();
    /// True once decompressing has failed.
    bool IsDamaged() const { return _isDamaged; }

private:
    std::vector<Engine::Mat4> _frames;
    int _framesDataLength;
    std::array<BoundedRange, 3> _boundedRange;
    std::vector<std::uint8_t> _compressData;
    bool _isDamaged = false;
};

/// The rotation of a matrix that has no scale.
Engine::Quat RotationOf(const Engine::Mat4& matrix);

} // namespace Gaolwick
