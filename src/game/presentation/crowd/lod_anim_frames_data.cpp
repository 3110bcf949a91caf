/*
 * Packs bone matrices into a byte stream and unpacks them on demand. Compress measures the box of
 * all positions, then writes each matrix as steps above the box's minimum and a rotation without
 * its largest component. Decompress reads the numbers in the same order and rebuilds the matrices.
 * Nothing in the stream marks where a matrix begins, so the writing and the reading side must
 * change together.
 */
#include "game/presentation/crowd/lod_anim_frames_data.h"

#include "engine/core/error.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr int kNumbersPerMatrix = 7;
constexpr unsigned kMoreBytesFollow = 0x80;
constexpr int kBitsPerByte = 7;

/// No component of a unit quaternion but the largest can exceed the square root of a half.
constexpr float kComponentLimit = 0.70710678f + 0.0000001f;
// Stands for a component of zero. Twice this is the number of values that 12 bits can hold, so
// stored components run from 0 to 4095.
constexpr int kComponentZero = 2048;

// Seven bits go into a byte, the lowest first, and the top bit tells that more follow: 300 becomes
// 0xAC 0x02.
void WriteNumber(std::vector<std::uint8_t>& bytes, std::uint32_t number) {
    for (; number >= kMoreBytesFollow; number >>= kBitsPerByte)
        bytes.push_back(static_cast<std::uint8_t>(number | kMoreBytesFollow));
    bytes.push_back(static_cast<std::uint8_t>(number));
}

/// Takes one number off the front of `bytes`.
std::uint32_t ReadNumber(std::span<const std::uint8_t>& bytes) {
    std::uint32_t number = 0;
    // Five bytes at most, at shifts 0 to 28. A fifth byte that still announces another ends in the
    // error below, as does running out of bytes.
    for (int shift = 0; shift < 32 && !bytes.empty(); shift += kBitsPerByte) {
        const unsigned byte = bytes.front();
        bytes = bytes.subspan(1);
        number |= (byte & ~kMoreBytesFollow) << shift;
        if ((byte & kMoreBytesFollow) == 0)
            return number;
    }
    throw Error("The bone frames of a crowd clip are cut short or malformed");
}

// Leaves out the largest component, which the unit length gives back. No rotation at all (0, 0, 0,
// 1) is written as 3, 2048, 2048, 2048.
void WriteRotation(std::vector<std::uint8_t>& bytes, const Quat& rotation) {
    const std::array components{rotation.x, rotation.y, rotation.z, rotation.w};
    const auto largest = std::ranges::max_element(components, {}, [](float value) { return std::abs(value); });
    WriteNumber(bytes, static_cast<std::uint32_t>(largest - components.begin()));
    // The opposite quaternion is the same rotation, so the largest component can always be taken as positive.
    const float scale = (*largest < 0 ? -kComponentZero : kComponentZero) / kComponentLimit;
    // Compares addresses and not values, so of two equal components only the one whose index was
    // written is left out.
    for (const float& component : components)
        if (&component != &*largest)
            WriteNumber(bytes, std::clamp(RoundToInt(component * scale) + kComponentZero, 0, 2 * kComponentZero - 1));
}

Quat ReadRotation(std::span<const std::uint8_t>& bytes) {
    const std::uint32_t largest = ReadNumber(bytes);
    // Checked before the index is used, since a larger one would write outside the four
    // components.
    if (largest > 3)
        throw Error("A rotation in the bone frames of a crowd clip is malformed");
    Vec4 components(0);
    for (std::uint32_t index = 0; index < 4; ++index)
        if (index != largest)
            components[index] =
                (static_cast<float>(ReadNumber(bytes)) - kComponentZero) * kComponentLimit / kComponentZero;
    // The missing component is still zero here, so the dot product sums the squares of the other
    // three. Rounding can carry that sum past 1, and the maximum keeps the root from becoming NaN.
    components[largest] = std::sqrt(std::max(1 - glm::dot(components, components), 0.0f));
    return {components.w, components.x, components.y, components.z};
}

} // namespace

LodAnimFramesData::LodAnimFramesData(int matrixCount, const std::array<BoundedRange, 3>& ranges,
                                     std::vector<std::uint8_t> compressData)
    : _framesDataLength(matrixCount), _boundedRange(ranges), _compressData(std::move(compressData)) {}

LodAnimFramesData LodAnimFramesData::Compress(std::span<const Mat4> matrices, float precision) {
    Bounds reach;
    for (const Mat4& matrix : matrices)
        reach.Encapsulate(Vec3(matrix[3]));
    std::array<BoundedRange, 3> ranges;
    for (int axis = 0; axis < 3; ++axis)
        ranges[axis] = {reach.min[axis], reach.max[axis], precision};

    std::vector<std::uint8_t> bytes;
    for (const Mat4& matrix : matrices) {
        // With a precision of 0.0005, an offset of 0.1234 is 246.8 steps, is stored as 247 and
        // comes back as 0.1235.
        for (int axis = 0; axis < 3; ++axis)
            WriteNumber(bytes, RoundToInt((matrix[3][axis] - reach.min[axis]) / precision));
        WriteRotation(bytes, glm::normalize(RotationOf(matrix)));
    }
    return {static_cast<int>(matrices.size()), ranges, std::move(bytes)};
}

const std::vector<Mat4>& LodAnimFramesData::Frames() {
    Decompress();
    return _frames;
}

void LodAnimFramesData::Decompress() {
    // Having frames is the mark of success, so after a failure the next call tries again.
    if (!_frames.empty())
        return;
    // Set in advance, so that an error thrown by the reading below leaves it set. The frames are
    // built aside and moved in only when complete.
    _isDamaged = true;
    std::span<const std::uint8_t> bytes = _compressData;
    std::vector<Mat4> frames;
    // A matrix takes at least one byte for each of its numbers, so the data's size caps the room
    // reserved, whatever count was given.
    frames.reserve(std::min<std::size_t>(_framesDataLength, bytes.size() / kNumbersPerMatrix));
    while (std::ssize(frames) < _framesDataLength) {
        Vec3 position;
        for (int axis = 0; axis < 3; ++axis) {
            const BoundedRange& range = _boundedRange[axis];
            const auto steps = static_cast<float>(ReadNumber(bytes));
            // Rounding up can pass the end of the range: 0.0014 at a precision of 0.0005 is stored
            // as 3 steps, which read 0.0015 without the clamp.
            position[axis] = glm::clamp(range.minimum + steps * range.precision, range.minimum, range.maximum);
        }
        frames.push_back(ComposeMatrix(position, ReadRotation(bytes), Vec3(1)));
    }
    _frames = std::move(frames);
    _isDamaged = false;
}

Quat RotationOf(const Mat4& matrix) {
    return glm::quat_cast(matrix);
}

} // namespace Gaolwick
