/*
 * Advances three decorations in each frame by the scaled frame time, and places them from the
 * offset or time gathered so far.
 */
#include "game/framework/ui/controls/ambient_motion.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/registry.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(BgScrollerImage);
REGISTER_COMPONENT(BgScrollerRawImage);
REGISTER_COMPONENT(CircleAnimation);

void BgScrollerImage::OnUpdate() {
    const Ref<Image> image = GetComponent<Image>();
    // Only the fraction is kept, since whole tiles look the same: 0.9 plus 0.2 becomes 0.1, and
    // the value stays small however long it runs.
    image->SetTileOffset(glm::fract(image->TileOffset() + velocity * Time::Delta()));
}

void BgScrollerImage::OnDisable() {
    if (const Ref<Image> image = GetComponent<Image>())
        image->SetTileOffset(Vec2(0));
}

void BgScrollerRawImage::OnUpdate() {
    _offset += Vec2(speedX, speedY) * Time::Delta();
    const Ref<RawImage> image = GetComponent<RawImage>();
    // A rectangle 300 wide over a texture 100 wide spans 3 in UV, so the pattern shows three
    // times.
    if (const auto& texture = image->GetTexture())
        image->SetUvRect({_offset, _offset + Rectangle().Size() / Vec2(texture->Width(), texture->Height())});
}

void CircleAnimation::OnCreate() {
    _time = Random::Value();
}

void CircleAnimation::OnUpdate() {
    const float angle = _time * Frequency;
    Object().SetPosition(_center + CircleRadiu * Vec3(std::sin(angle), 0, std::cos(angle)));
    _time += Time::Delta();
}

} // namespace Gaolwick
